/*
 * Checks the tween helpers for Transform by stepping the whole world, so the tweens advance
 * through the installed frame loop and not by direct calls to the manager. The helpers tie each
 * tween to its transform, which lets one call kill a transform's tweens and ends them when the
 * entity is destroyed. The last test resizes the window in mid-tween to check that local moves of
 * a RectTransform follow the new layout.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "engine/anim/Install.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60;

// Adds a fixed random seed to the app fixture, so shakes take the same path on each run, along
// with helpers for stepping frames and comparing vectors.
class TransformTweensTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        // The base setup runs first, so the seed is the last thing to touch the generator before
        // the test body.
        AppFixture::SetUp();
        Random::InitState(7);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Step(Frame);
    }
    static void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-3f) {
        EXPECT_NEAR(got.x, want.x, eps);
        EXPECT_NEAR(got.y, want.y, eps);
        EXPECT_NEAR(got.z, want.z, eps);
    }
};

}  // namespace

TEST_F(TransformTweensTest, EndValuesThroughTheFrameLoop) {
    // Each child sits under a moved, scaled and turned parent, so world and local values differ.
    struct Case {
        const char* name;
        std::function<TweenPtr(Transform*)> make;
        std::function<Vector3(Transform*)> read;
        Vector3 want;
    };
    // The parent doubles and turns the child's local (1, 1) into (-2, 2), then adds (10, 10),
    // which puts the child at world (8, 12, 0). That is why MoveX expects y to stay 12 and z 0,
    // while LocalMoveY keeps the local x of 1.
    const Case cases[] = {
        {"Move", [](Transform* t) { return Tweens::Move(t, {4, 5, 6}, 0.5f); },
         [](Transform* t) { return t->position(); }, {4, 5, 6}},
        {"MoveX keeps y and z", [](Transform* t) { return Tweens::MoveX(t, -3, 0.5f); },
         [](Transform* t) { return t->position(); }, {-3, 12, 0}},
        {"LocalMove", [](Transform* t) { return Tweens::LocalMove(t, {1, 2, 3}, 0.5f); },
         [](Transform* t) { return t->localPosition(); }, {1, 2, 3}},
        {"LocalMoveY", [](Transform* t) { return Tweens::LocalMoveY(t, 7, 0.5f); },
         [](Transform* t) { return t->localPosition(); }, {1, 7, 0}},
        {"Scale", [](Transform* t) { return Tweens::Scale(t, 3.0f, 0.5f); },
         [](Transform* t) { return t->localScale(); }, {3, 3, 3}},
        {"Rotate", [](Transform* t) { return Tweens::Rotate(t, {0, 0, 45}, 0.5f); },
         [](Transform* t) { return t->eulerAngles(); }, {0, 0, 45}},
        {"LocalRotate", [](Transform* t) { return Tweens::LocalRotate(t, {0, 30, 0}, 0.5f); },
         [](Transform* t) { return t->localEulerAngles(); }, {0, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* parent = Entity::Create("Parent");
        parent->transform()->SetPosition({10, 10, 0});
        parent->transform()->SetLocalScale({2, 2, 2});
        parent->transform()->SetLocalEulerAngles({0, 0, 90});
        Entity* child = Entity::Create("Child", parent->transform());
        child->transform()->SetLocalPosition({1, 1, 0});
        Transform* t = child->transform();
        TweenPtr tween = c.make(t);
        // 15 frames are 0.25 s, half of the tween; the 30 that follow carry it well past its end.
        Frames(15);
        EXPECT_TRUE(tween->IsActive());
        Frames(30);
        EXPECT_FALSE(tween->IsActive());
        ExpectNear(c.read(t), c.want);
        Destroy(parent);
        Frames(1);
    }
}

TEST_F(TransformTweensTest, RotateBeyond360SpinsThroughTheAngles) {
    Transform* t = Entity::Create("Wheel")->transform();
    // FastBeyond360 keeps the full 720 degrees. As a plain rotation that equals no turn at all, so
    // the wheel would have nowhere to go.
    Tweens::LocalRotate(t, {0, 0, 720}, 1, Tweens::RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Frames(15);   // a quarter of the way: 180 degrees, where the shortest way would barely move
    EXPECT_NEAR(t->localEulerAngles().z, 180, 1);
    Frames(50);
    // Compared as an angle between rotations, because the euler z of a finished turn may read near
    // 0 or near 360.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0, 0.1f);
}

TEST_F(TransformTweensTest, InstallTwiceStillAdvancesOncePerFrame) {
    // If a second install added another update per frame, 30 frames would count as a full second
    // and the box would already be at 10.
    anim::Install();
    Transform* t = Entity::Create("Box")->transform();
    Tweens::MoveX(t, 10, 1)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(t->position().x, 5, 0.2f);
}

TEST_F(TransformTweensTest, KillByTargetEndsOnlyThatTransformsTweens) {
    Transform* a = Entity::Create("A")->transform();
    Transform* b = Entity::Create("B")->transform();
    TweenPtr moveA = Tweens::Move(a, {5, 0, 0}, 1);
    TweenPtr scaleA = Tweens::PunchScale(a, {1, 1, 1}, 1);
    TweenPtr moveB = Tweens::Move(b, {5, 0, 0}, 1);
    Frames(10);
    EXPECT_TRUE(TweenManager::IsTweening(a));
    // Both tweens on a are found by the transform alone, although no target was set by hand.
    EXPECT_EQ(TweenManager::Kill(a), 2);
    EXPECT_FALSE(moveA->IsActive());
    EXPECT_FALSE(scaleA->IsActive());
    float stoppedAt = a->position().x;
    // 80 frames in total take b past its one-second end, while a must stay where the kill left it.
    Frames(70);
    EXPECT_FLOAT_EQ(a->position().x, stoppedAt);
    ExpectNear(b->position(), {5, 0, 0});
}

TEST_F(TransformTweensTest, DestroyedTargetEndsTheTweenQuietly) {
    Entity* e = Entity::Create("Doomed");
    int completes = 0, kills = 0;
    TweenPtr tween = Tweens::ShakePosition(e->transform(), 2, 1)
                         ->OnComplete([&] { ++completes; })
                         ->OnKill([&] { ++kills; });
    Frames(10);
    // Capturing starts just before the destroy, so the log checks cover only what losing the
    // target causes.
    LogCapture log;
    Destroy(e);
    Frames(5);
    EXPECT_FALSE(tween->IsActive());
    // Losing the target is a kill and not a finish: OnKill runs once and OnComplete does not run.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, NullTransformGivesADeadTween) {
    LogCapture log;
    TweenPtr tween = Tweens::Move(nullptr, {1, 1, 1}, 0.1f);
    // Two frames are about 0.03 s, shorter than the 0.1 s duration, so the tween is inactive
    // because it has no target and not because it ran out.
    Frames(2);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_F(TransformTweensTest, ZeroDurationAppliesAtTheNextUpdate) {
    Transform* t = Entity::Create("Snap")->transform();
    int completes = 0;
    Tweens::Scale(t, Vector3(2, 3, 4), 0)->OnComplete([&] { ++completes; });
    // Creating the tween must not touch the transform, even with no duration; the value and
    // OnComplete both wait for the next frame.
    ExpectNear(t->localScale(), {1, 1, 1});
    EXPECT_EQ(completes, 0);
    Frames(1);
    ExpectNear(t->localScale(), {2, 3, 4});
    EXPECT_EQ(completes, 1);
}

TEST_F(TransformTweensTest, PunchesAndShakesComeBackExactly) {
    Transform* t = Entity::Create("Jelly")->transform();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({2, 2, 2});
    // The two tweens run on the same transform at once, one on scale and one on position, and
    // neither may disturb what the other restores.
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
    Tweens::ShakePosition(t, {3, 3, 0}, 0.5f);
    Frames(10);
    // Shows that the shake really moved the transform; otherwise the return checks below would
    // prove nothing.
    EXPECT_NE(t->localPosition().x, 1.0f);
    Frames(30);
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
}

// Screen-space canvases lay out again when the window changes size; a rect moving on a tween
// must keep its place against its anchors, not the place the old layout gave it.
TEST_F(TransformTweensTest, LocalMovesOfARectFollowItsLayoutWhenTheWindowResizes) {
    struct Case {
        const char* name;
        std::function<TweenPtr(Transform*)> make;
        Vector2 anchor;
    };
    // The cases cover relative moves on one axis and on all of them, plus a punch, each with a
    // different anchor. The largest offset is the 90 of the drift, which is why the distance check
    // below allows 95.
    const Case cases[] = {
        {"bob on y", [](Transform* t) { return Tweens::LocalMoveY(t, 14, 1.6f)->SetRelative()->SetLoops(-1, LoopType::Yoyo); },
         {0.5f, 1}},
        {"drift on x", [](Transform* t) { return Tweens::LocalMoveX(t, 90, 1.6f)->SetRelative()->SetLoops(-1, LoopType::Yoyo); },
         {0, 0}},
        {"move", [](Transform* t) { return Tweens::LocalMove(t, {0, -20, 0}, 1.6f)->SetRelative(); }, {1, 1}},
        {"punch", [](Transform* t) { return Tweens::PunchPosition(t, {0, 30, 0}, 1.6f, 4, 0.5f); }, {0, 1}},
    };
    const Vector2 placed(60, -330);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, since the one before leaves the window at 1400 by 700.
        Screen::width = 1024;
        Screen::height = 768;
        Entity* root = Entity::Create<RectTransform>("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Matching width and height equally makes the scale factor depend on both, so the resize
        // changes the size of the canvas in its own units.
        scaler->matchWidthOrHeight = 0.5f;
        Entity* child = Entity::Create<RectTransform>("Logo", root->transform());
        auto* rt = static_cast<RectTransform*>(child->transform());
        // Equal minimum and maximum anchors pin the rect to a single point of its parent, so its
        // anchored position is a plain offset from that point.
        rt->SetAnchors(c.anchor, c.anchor);
        rt->SetAnchoredPosition(placed);
        c.make(rt);
        // A third of a second into 1.6 s, so the resize happens while the tween is still moving.
        Frames(20);

        Screen::width = 1400;
        Screen::height = 700;
        Frames(1);
        const float factor = scaler->ComputeScaleFactor({1400, 700});
        EXPECT_NEAR(canvas->scaleFactor, factor, 1e-5f);
        // Within the tween's reach of where it was placed, in the new layout.
        EXPECT_LT((rt->anchoredPosition() - placed).magnitude(), 95.0f);
        // The expected local position is the parent's corner, plus the anchor's share of its size,
        // plus the anchored offset. For anchor (0.5, 1) that is the middle of the width and the
        // far edge in y. A tween writing positions remembered from the old layout would break this
        // sum.
        const Rect parent = rt->parentRect();
        const Vector3 at = rt->localPosition();
        EXPECT_NEAR(at.x, parent.x + parent.width * c.anchor.x + rt->anchoredPosition().x, 1e-2f);
        EXPECT_NEAR(at.y, parent.y + parent.height * c.anchor.y + rt->anchoredPosition().y, 1e-2f);
        Destroy(root);
        Frames(1);
    }
}
