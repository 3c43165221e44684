/*
 * Checks two components that place copies of effect templates where the pointer or a touch is: a
 * brush that stamps repeatedly while the button is held, and a touch follower that reacts to the
 * phases of a touch. Both take the same four templates and place nothing when the pointer is over
 * a canvas plate. The brush also listens to the magnifier's static event, where the plate's name
 * picks the effect. Tests step one frame after creating a component and before sending input.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "coloring/palettes/MagniFierCaster.h"
#include "coloring/palettes/ParticlBrushManager.h"
#include "coloring/palettes/TouchInputEffects.h"
#include "engine/core/Log.h"
#include "tests/coloring/palettes/PalettesFixture.h"

using ColoringGames::MagniFierCaster;
using ColoringGames::ParticlBrushManager;
using ColoringGames::TouchInputEffects;

namespace {

class ParticleBrushTest : public palettes_testing::PalettesFixture {
protected:
    void SetUp() override {
        PalettesFixture::SetUp();
        canvas = MakeCanvas("Palette");
        // Templates are kept inactive in the scene, as the content keeps them.
        for (int i = 0; i < 4; ++i) {
            // The number in the name shows which template a copy came from: a copy of the first is
            // called Effect0(Clone).
            engine::Entity* t = engine::Entity::Create("Effect" + std::to_string(i));
            t->SetActive(false);
            templates.emplace_back(t);
        }
    }

    ParticlBrushManager* MakeBrush() {
        engine::Entity* e = engine::Entity::Create("ParticleBrush");
        auto* brush = e->AddComponent<ParticlBrushManager>();
        brush->_particleEffects = templates;
        // Stamped copies get a parent of their own, apart from the templates and the brush.
        brush->_spawnedObjectsParent = engine::Entity::Create("Spawned");
        return brush;
    }

    // Placed effects become children of this component's own transform, so its child count tells
    // how many exist.
    TouchInputEffects* MakeTouchEffects() {
        auto* fx = engine::Entity::Create("TouchEffects")->AddComponent<TouchInputEffects>();
        fx->_particleEffect = templates;
        fx->m_EventSystem = events;
        return fx;
    }

    engine::Canvas* canvas = nullptr;
    // A Ref tests false once its entity is destroyed, which the tests use to tell live copies from
    // removed ones.
    std::vector<engine::Ref<engine::Entity>> templates;
};

TEST_F(ParticleBrushTest, HeldPointerStampsAboutTenEffectsASecondFromTheFirstFrame) {
    ParticlBrushManager* brush = MakeBrush();
    StepFrames(1);
    engine::InputInjector::MouseMove(400, 300);
    engine::InputInjector::MouseButton(0, true);
    StepFrames(1);
    ASSERT_EQ(brush->_spawnedObjects.size(), 1u);
    EXPECT_EQ(brush->_spawnedObjects[0]->name(), "Effect0(Clone)");
    const engine::Vector3 at = brush->_spawnedObjects[0]->transform()->position();
    EXPECT_NEAR(at.x, WorldAt(400, 300).x, 1e-3);
    EXPECT_NEAR(at.y, WorldAt(400, 300).y, 1e-3);
    EXPECT_EQ(at.z, 0);
    // Completes one second of holding. About ten stamps are due; the range 9 to 11 allows for the
    // interval not falling exactly on frame edges.
    RunSeconds(1.0f - FrameStep);
    EXPECT_GE(brush->_spawnedObjects.size(), 9u);
    EXPECT_LE(brush->_spawnedObjects.size(), 11u);
    engine::InputInjector::MouseButton(0, false);
    RunSeconds(0.5f);
    // Half a second more of stamping would add about five, so a count still within 11 shows that
    // the release stopped it.
    const size_t held = brush->_spawnedObjects.size();
    EXPECT_LE(held, 11u);

    brush->DeleteAllEffects();
    StepFrames(1);
    EXPECT_EQ(brush->_spawnedObjects.size(), held);  // the list keeps its entries
    // The entries stay but point at destroyed entities, so code that walks this list must test
    // each one before use.
    for (auto& e : brush->_spawnedObjects) EXPECT_FALSE(e);
}

TEST_F(ParticleBrushTest, PointerOverTheUiStampsNothing) {
    ParticlBrushManager* brush = MakeBrush();
    MakePlate(canvas->transform(), "0", {100, 100, 200, 200}, engine::Color::red());
    StepFrames(1);
    engine::InputInjector::MouseMove(150, 150);
    engine::InputInjector::MouseButton(0, true);
    // The pointer sits inside the plate, which covers 100 to 300 each way; over open ground this
    // time would give about five stamps.
    RunSeconds(0.5f);
    EXPECT_TRUE(brush->_spawnedObjects.empty());
}

TEST_F(ParticleBrushTest, PlateNumberUnderTheMagnifierChoosesTheEffect) {
    ParticlBrushManager* brush = MakeBrush();
    StepFrames(1);
    struct Case { std::string plate; int start; int expect; };
    // Names that are not whole non-negative numbers leave the choice as it was: the magnifier
    // repeats them ten times a second and none may throw.
    for (const Case& c : std::vector<Case>{{"3", 0, 3},
                                           {"0", 2, 0},
                                           {"12", 1, 12},
                                           {"-2", 1, 1},
                                           {"abc", 2, 2},
                                           {"3(Clone)", 1, 1},
                                           {"", 2, 2},
                                           {"99999999999999", 1, 1}}) {
        SCOPED_TRACE(c.plate);
        // Sets a known choice before each name, so that a rejected name can be seen to leave it
        // alone.
        brush->SelectParticleEffect(c.start);
        engine::LogCapture log;
        // Raises the event directly, with no ring needed. Name 12 is accepted although there are
        // four templates, as the range is checked when stamping and not when choosing; the last
        // name is too large for an int and is ignored.
        MagniFierCaster::OnColorPlateSelcted.Raise(MakePlate(canvas->transform(), c.plate, {0, 0, 10, 10}, {}));
        EXPECT_EQ(brush->_currentParticleEffect, c.expect);
        EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
    }
    brush->SetEnabled(false);
    MagniFierCaster::OnColorPlateSelcted.Raise(MakePlate(canvas->transform(), "2", {0, 0, 10, 10}, {}));
    // The last case left the choice at 1; a disabled brush no longer listens, so plate 2 does not
    // change it.
    EXPECT_EQ(brush->_currentParticleEffect, 1);
}

TEST_F(ParticleBrushTest, IndexPastTheEndResetsToTheFirstEffectWithALogLine) {
    ParticlBrushManager* brush = MakeBrush();
    StepFrames(1);
    // Valid indexes are 0 to 3, so 7 is stored here and only noticed at the next stamp.
    brush->SelectParticleEffect(7);
    engine::LogCapture log;
    engine::InputInjector::MouseMove(400, 300);
    engine::InputInjector::MouseButton(0, true);
    StepFrames(1);
    EXPECT_EQ(log.Count("Particle effect not set, retting to zero"), 1);
    EXPECT_EQ(brush->_currentParticleEffect, 0);
    // The stamp that finds the bad index is used up on the reset: it logs once and places nothing,
    // and the next one, a tenth of a second later, places the first effect.
    EXPECT_TRUE(brush->_spawnedObjects.empty());
    RunSeconds(0.15f);
    ASSERT_FALSE(brush->_spawnedObjects.empty());
    EXPECT_EQ(brush->_spawnedObjects[0]->name(), "Effect0(Clone)");
}

TEST_F(ParticleBrushTest, TouchEffectFollowsTheTouchPhases) {
    TouchInputEffects* fx = MakeTouchEffects();
    StepFrames(1);
    engine::LogCapture log;
    // The mouse is touch 0 of the desktop: its press drives the effect as a touch would.
    engine::InputInjector::MouseMove(400, 300);
    engine::InputInjector::MouseButton(0, true);
    StepFrames(1);
    EXPECT_EQ(fx->transform()->childCount(), 1);
    EXPECT_TRUE(fx->isObjectSelected);
    // Kept apart from spawnedObject, which moves on to each newly placed copy, so the first and
    // the last can be checked separately after the release.
    engine::Ref<engine::Entity> first = fx->spawnedObject;
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->transform()->position().x, WorldAt(400, 300).x, 1e-3);
    StepFrames(2);  // held still: nothing more
    EXPECT_EQ(fx->transform()->childCount(), 1);
    for (int i = 1; i <= 3; ++i) {
        engine::InputInjector::MouseMove(400.0f + 20 * i, 300);
        StepFrames(1);
    }
    // One copy from the press and one from each of the three moves.
    EXPECT_EQ(fx->transform()->childCount(), 4);  // one a frame while moving
    engine::Ref<engine::Entity> last = fx->spawnedObject;
    engine::InputInjector::MouseButton(0, false);
    StepFrames(2);
    EXPECT_FALSE(last);  // the one placed last goes when the finger lifts
    EXPECT_TRUE(first);
    StepFrames(3);  // no press and no touch: nothing read, nothing placed
    // Four were placed and the release removed the last one, leaving three; the idle frames add
    // none.
    EXPECT_EQ(fx->transform()->childCount(), 3);
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}

TEST_F(ParticleBrushTest, TouchThatBeginsOverTheUiPlacesNothing) {
    TouchInputEffects* fx = MakeTouchEffects();
    MakePlate(canvas->transform(), "0", {100, 100, 200, 200}, engine::Color::red());
    StepFrames(1);
    // Uses an injected touch instead of the mouse, inside the plate that covers 100 to 300 each
    // way.
    engine::InputInjector::TouchBegin(0, 150, 150);
    StepFrames(1);
    EXPECT_EQ(fx->transform()->childCount(), 0);
    EXPECT_FALSE(fx->isObjectSelected);
}

TEST_F(ParticleBrushTest, ChangeEffectStepsAndWraps) {
    TouchInputEffects* fx = MakeTouchEffects();
    struct Case { int start, val, expect; };
    // A value of -1 steps to the next effect and wraps after the last, so 3 becomes 0 and 0
    // becomes 1. Other values are taken as the index itself: 2 from 1 gives 2, and 0 from 2 gives
    // 0.
    for (const Case& c : std::vector<Case>{{3, -1, 0}, {0, -1, 1}, {1, 2, 2}, {2, 0, 0}}) {
        fx->i = c.start;
        fx->ChangeEffect(c.val);
        EXPECT_EQ(fx->i, c.expect) << c.start << " " << c.val;
    }
}

}  // namespace
