/*
 * Runs one table of UI, material and camera tweens through the same checks: reaching the end
 * value, being killed by key, and losing the target midway. Each table entry is a factory that
 * builds its own scene objects, starts a one-second tween and hands back closures that read the
 * value or destroy its owner. The tests know nothing of the concrete type; they step TweenManager
 * by hand and compare numbers. After each case the tweens are cleared and the world reset, so the
 * next factory starts from an empty scene. A last test passes null targets straight to the tween
 * functions.
 */
#include "engine/anim/UiTweens.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/anim/TransformTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/AppFixture.h"

namespace engine {
namespace {

// One tweened value: what it starts at and ends at, read back as one number, with the object
// that keys its tweens and a way to make that object go.
struct Target {
    TweenPtr tween;
    std::function<float()> read;
    float start = 0, end = 0;
    // The address TweenManager::Kill is given: the component whose value is tweened, not its
    // entity, or the raw Material pointer. It is used for identity and owns nothing.
    const void* key = nullptr;
    std::function<void()> destroy;
    // Values the tween must leave alone, read at the end.
    std::function<bool()> othersKept = [] { return true; };
};

struct Case {
    const char* what;
    // Must build new objects on every call: the kill test calls it twice and needs two targets
    // with different keys.
    std::function<Target()> make;
};

constexpr float Duration = 1;

// Makes a new canvas for each call, so two targets from one case share no parent. Creating the
// entity with RectTransform as its transform type is what makes the static_cast valid.
RectTransform* MakeRect(const char* name) {
    Entity* canvas = Entity::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>()->UpdateRect();
    Entity* e = Entity::Create<RectTransform>(name, canvas->transform());
    return static_cast<RectTransform*>(e->transform());
}

// Looks up the entity now, so the returned closure need not go through the component later. Call
// the closure at most once, while the entity is still alive.
std::function<void()> DestroyEntity(Component* c) {
    Entity* e = c->entity();
    return [e] { DestroyImmediate(e); };
}

// Each case tweens a value from a known start to an end chosen to differ on the number read.
std::vector<Case> Cases() {
    return {
        {"anchored position", [] {
             RectTransform* rt = MakeRect("Box");
             rt->SetAnchoredPosition({10, 20});
             // Reads y, which should pass 120 at half time, and checks x separately at the end, so
             // both axes of the vector are covered.
             return Target{Tweens::AnchorPos(rt, {110, 220}, Duration), [rt] { return rt->anchoredPosition().y; },
                           20, 220, rt, DestroyEntity(rt),
                           [rt] { return std::abs(rt->anchoredPosition().x - 110) < 1e-3f; }};
         }},
        {"anchored x", [] {
             RectTransform* rt = MakeRect("Box");
             rt->SetAnchoredPosition({10, 20});
             // The untouched axis is compared exactly, without a tolerance, because a single-axis
             // tween has no reason to write it.
             return Target{Tweens::AnchorPosX(rt, -90, Duration), [rt] { return rt->anchoredPosition().x; }, 10, -90,
                           rt, DestroyEntity(rt), [rt] { return rt->anchoredPosition().y == 20; }};
         }},
        {"anchored y", [] {
             RectTransform* rt = MakeRect("Box");
             rt->SetAnchoredPosition({10, 20});
             return Target{Tweens::AnchorPosY(rt, -100, Duration), [rt] { return rt->anchoredPosition().y; }, 20,
                           -100, rt, DestroyEntity(rt), [rt] { return rt->anchoredPosition().x == 10; }};
         }},
        {"anchor min", [] {
             RectTransform* rt = MakeRect("Box");
             rt->SetAnchors({0, 0}, {1, 1});
             return Target{Tweens::AnchorMin(rt, {0.5f, 0.25f}, Duration), [rt] { return rt->anchorMin().y; }, 0,
                           0.25f, rt, DestroyEntity(rt), [rt] { return rt->anchorMax() == Vector2{1, 1}; }};
         }},
        {"anchor max", [] {
             RectTransform* rt = MakeRect("Box");
             rt->SetAnchors({0, 0}, {1, 1});
             return Target{Tweens::AnchorMax(rt, {0.5f, 0.75f}, Duration), [rt] { return rt->anchorMax().x; }, 1,
                           0.5f, rt, DestroyEntity(rt), [rt] { return rt->anchorMin() == Vector2{0, 0}; }};
         }},
        {"size delta", [] {
             RectTransform* rt = MakeRect("Box");
             rt->SetSizeDelta({100, 100});
             // Reads the computed rect instead of the size delta itself, so the width must really
             // go from 100 to 300 and the height end at 50.
             return Target{Tweens::SizeDelta(rt, {300, 50}, Duration), [rt] { return rt->rect().width; }, 100, 300,
                           rt, DestroyEntity(rt), [rt] { return std::abs(rt->rect().height - 50) < 1e-3f; }};
         }},
        {"rect scale", [] {
             RectTransform* rt = MakeRect("Box");
             // The start of 1 is the scale a new transform has; nothing sets it here.
             return Target{Tweens::Scale(rt, 2.5f, Duration), [rt] { return rt->localScale().x; }, 1, 2.5f, rt,
                           DestroyEntity(rt)};
         }},
        {"image colour", [] {
             Image* img = MakeRect("Image")->entity()->AddComponent<Image>();
             img->color = {1, 0, 0, 1};
             // Here the extra check is for channels that must arrive, not stay: red fades out and
             // alpha ends at 0.5 while blue is the number read.
             return Target{Tweens::ColorTo(img, {0, 0, 1, 0.5f}, Duration), [img] { return img->color.b; }, 0, 1, img,
                           DestroyEntity(img), [img] { return std::abs(img->color.a - 0.5f) < 1e-4f && img->color.r < 1e-4f; }};
         }},
        {"text alpha", [] {
             Text* text = MakeRect("Text")->entity()->AddComponent<Text>();
             text->color = {0.2f, 0.4f, 0.6f, 1};
             return Target{Tweens::Fade(text, 0, Duration), [text] { return text->color.a; }, 1, 0, text,
                           DestroyEntity(text), [text] { return text->color.r == 0.2f && text->color.b == 0.6f; }};
         }},
        {"raw image colour", [] {
             RawImage* raw = MakeRect("Raw")->entity()->AddComponent<RawImage>();
             return Target{Tweens::ColorTo(raw, {0, 1, 0, 1}, Duration), [raw] { return raw->color.r; }, 1, 0, raw,
                           DestroyEntity(raw)};
         }},
        {"canvas group alpha", [] {
             CanvasGroup* group = MakeRect("Group")->entity()->AddComponent<CanvasGroup>();
             return Target{Tweens::Fade(group, 0.2f, Duration), [group] { return group->alpha; }, 1, 0.2f, group,
                           DestroyEntity(group)};
         }},
        {"vertical scroll", [] {
             RectTransform* view = MakeRect("View");
             view->SetSizeDelta({400, 400});
             Entity* content = Entity::Create<RectTransform>("Content", view);
             auto* crt = static_cast<RectTransform*>(content->transform());
             crt->SetAnchors({0, 1}, {0, 1});
             crt->SetPivot({0, 1});
             // A 1200-high content in a 400-high view leaves 800 to scroll. With the top-left
             // anchors and pivot, y = 0 reads as 1 (the top), and the end value 0.25 means y =
             // 600, since 1 - 600 / 800 = 0.25.
             crt->SetSizeDelta({400, 1200});
             crt->SetAnchoredPosition({0, 0});
             auto* scroll = view->entity()->AddComponent<ScrollRect>();
             scroll->content = crt;
             scroll->horizontal = false;
             // 800 hidden units: the normalized position is read back through the content.
             return Target{Tweens::VerticalNormalizedPos(scroll, 0.25f, Duration),
                           [crt] { return 1 - crt->anchoredPosition().y / 800; }, 1, 0.25f, scroll,
                           DestroyEntity(scroll)};
         }},
        {"scroll position", [] {
             RectTransform* view = MakeRect("View");
             view->SetSizeDelta({400, 400});
             Entity* content = Entity::Create<RectTransform>("Content", view);
             auto* crt = static_cast<RectTransform*>(content->transform());
             crt->SetAnchors({0, 1}, {0, 1});
             crt->SetPivot({0, 1});
             // Wide this time: 800 units are hidden sideways and none vertically, so the
             // horizontal position starts at 0 and is the one read.
             crt->SetSizeDelta({1200, 400});
             crt->SetAnchoredPosition({0, 0});
             auto* scroll = view->entity()->AddComponent<ScrollRect>();
             scroll->content = crt;
             return Target{Tweens::NormalizedPos(scroll, {0.5f, 1}, Duration),
                           [scroll] { return scroll->horizontalNormalizedPosition(); }, 0, 0.5f, scroll,
                           DestroyEntity(scroll)};
         }},
        {"material float", [] {
             auto material = std::make_shared<Material>("UI/Default");
             material->SetFloat("_Glow", 2);
             // The extra pointer level lets read and destroy share one reference. Once make
             // returns, this is the case's only hold on the material, so resetting it makes the
             // material go unless the tween keeps it alive, and read then gives -1.
             auto holder = std::make_shared<MaterialPtr>(material);
             const void* key = material.get();
             return Target{Tweens::MaterialFloat(material, "_Glow", 6, Duration),
                           [holder] { return *holder ? (*holder)->GetFloat("_Glow") : -1.0f; }, 2, 6, key,
                           [holder] { holder->reset(); }};
         }},
        {"camera size", [] {
             auto* cam = Entity::Create("Camera")->AddComponent<Camera>();
             cam->orthographic = true;
             cam->orthographicSize = 5;
             return Target{Tweens::OrthoSize(cam, 8, Duration), [cam] { return cam->orthographicSize; }, 5, 8, cam,
                           DestroyEntity(cam)};
         }},
    };
}

class UiTweensTest : public engine::testing::AppFixture {
protected:
    static void Update(float dt) { TweenManager::Update(dt, dt); }
};

TEST_F(UiTweensTest, ReachTheirEndValues) {
    for (const Case& c : Cases()) {
        Target t = c.make();
        // Linear easing is what makes the halfway check valid: at half the duration the value must
        // be the mean of start and end.
        t.tween->SetEase(Ease::Linear);
        EXPECT_NEAR(t.read(), t.start, 1e-4f) << c.what << ": nothing moves inside the call";
        // A zero step gives the manager a pass over the new tween without spending any of its
        // time, so the next step lands exactly on the midpoint.
        Update(0);
        Update(Duration / 2);
        EXPECT_NEAR(t.read(), (t.start + t.end) / 2, 1e-3f) << c.what;
        // Takes the total to 1.5 durations, so the value must stop at the end and not run past it.
        Update(Duration);
        EXPECT_NEAR(t.read(), t.end, 1e-4f) << c.what;
        EXPECT_TRUE(t.othersKept()) << c.what;
        EXPECT_FALSE(t.tween->IsActive()) << c.what;
        // Tweens go before the world, so none is left pointing at objects the reset removes.
        TweenManager::Clear();
        World::Reset();
    }
}

TEST_F(UiTweensTest, KillByTargetStopsOnlyThatTargetsTweens) {
    for (const Case& c : Cases()) {
        Target t = c.make();
        Target other = c.make();
        Update(0);
        Update(Duration / 4);
        float held = t.read();
        // Two tweens are running, so a count of 1 shows that the key matched one target and left
        // the other.
        EXPECT_EQ(TweenManager::Kill(t.key), 1) << c.what;
        EXPECT_FALSE(t.tween->IsActive()) << c.what;
        Update(Duration);
        // Exact equality: a killed tween may neither write again nor jump to its end. The other
        // tween has had 1.25 durations by now and must be finished.
        EXPECT_EQ(t.read(), held) << c.what;
        EXPECT_NEAR(other.read(), other.end, 1e-4f) << c.what << ": the other target goes on";
        TweenManager::Clear();
        World::Reset();
    }
}

TEST_F(UiTweensTest, DestroyedTargetEndsTheTweenQuietly) {
    for (const Case& c : Cases()) {
        LogCapture log;
        Target t = c.make();
        // Captured by reference, so these must outlive the Clear call at the end of the loop body.
        bool completed = false, killed = false;
        t.tween->OnComplete([&] { completed = true; })->OnKill([&] { killed = true; });
        Update(0);
        Update(Duration / 4);
        t.destroy();
        Update(Duration / 4);
        // Enough time for a surviving tween to have completed, which would set the completed flag.
        Update(Duration);
        EXPECT_FALSE(t.tween->IsActive()) << c.what;
        // Checked before Clear, so the kill callback must come from the target's loss and not from
        // the clean-up.
        EXPECT_TRUE(killed) << c.what;
        EXPECT_FALSE(completed) << c.what;
        EXPECT_TRUE(log.Lines().empty()) << c.what << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
        TweenManager::Clear();
        World::Reset();
    }
}

TEST_F(UiTweensTest, NullTargetGivesADeadTween) {
    LogCapture log;
    bool completed = false;
    // The cast picks the CanvasGroup overload, as a bare nullptr would not say which Fade is
    // meant. Chaining OnComplete also requires that a null target still yields a usable tween
    // object.
    Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 0, Duration)->OnComplete([&] { completed = true; });
    Tweens::AnchorPos(nullptr, {1, 1}, Duration);
    Tweens::OrthoSize(nullptr, 1, Duration);
    Tweens::MaterialFloat(nullptr, "_Glow", 1, Duration);
    Update(0);
    // Twice the duration, so a tween that had wrongly started would have completed and set the
    // flag.
    Update(Duration * 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace engine
