/*
 * Checks how a magnifier ring reports the colour plates beneath it. A ring entity stands at a
 * world point, looks ten times a second through its camera and its canvas's raycaster, and raises
 * a static event for each plate found there. The tests collect the plate names in the order heard
 * and compare them after a run whose length fixes the number of checks.
 */
#include "coloring/palettes/MagniFierCaster.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/coloring/palettes/PalettesFixture.h"

using ColoringGames::ColorPlateScript;
using ColoringGames::MagniFierCaster;

namespace {

class MagniFierCasterTest : public palettes_testing::PalettesFixture {
protected:
    void SetUp() override {
        PalettesFixture::SetUp();
        canvas = MakeCanvas("Palette");
    }

    MagniFierCaster* MakeRing(float x, float y) {
        engine::Entity* e = engine::Entity::Create("Magnifier");
        e->transform()->SetPosition(WorldAt(x, y));
        auto* ring = e->AddComponent<MagniFierCaster>();
        ring->cam = camera;
        ring->m_EventSystem = events;
        ring->m_Raycaster = canvas->GetComponent<engine::CanvasRaycaster>();
        return ring;
    }

    // The event is static and so shared by all rings; the handle stays in sub so that a test can
    // stop listening before it listens again.
    void Listen() {
        sub = MagniFierCaster::OnColorPlateSelcted.Add([this](ColorPlateScript* p) { heard.push_back(p->name()); });
    }

    engine::Canvas* canvas = nullptr;
    std::vector<std::string> heard;
    engine::Subscription sub;
};

TEST_F(MagniFierCasterTest, RestingPlateIsAnnouncedTenTimesASecondFromATenthOfASecond) {
    MakePlate(canvas->transform(), "3", {100, 100, 80, 80}, engine::Color::red());
    MakeRing(140, 140);
    Listen();
    StepFrames(5);  // 0.083 s: no check yet
    EXPECT_TRUE(heard.empty());
    // Brings the total to 1.01 s, so the checks at 0.1, 0.2 and so on up to 1.0 s give ten; the
    // extra 0.01 s keeps rounding from losing the last.
    RunSeconds(1.0f - 5 * FrameStep + 0.01f);
    EXPECT_EQ(heard, std::vector<std::string>(10, "3"));
}

TEST_F(MagniFierCasterTest, AnnouncesOnlyWhatLiesUnderTheRing) {
    // Plate 0 spans x 100 to 200 and plate 1 spans 150 to 250, so x = 170 lies in both and x = 230
    // in plate 1 alone.
    struct Case { float x, y; std::vector<std::string> perCheck; };
    // Plate "1" lies over plate "0" where they overlap; the topmost is announced first.
    for (const Case& c : std::vector<Case>{
             {500, 500, {}},
             {110, 110, {"0"}},
             {170, 150, {"1", "0"}},
             {230, 150, {"1"}}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        heard.clear();
        engine::Entity* root = engine::Entity::Create<engine::RectTransform>("Strip", canvas->transform());
        static_cast<engine::RectTransform*>(root->transform())->StretchToParent();
        MakePlate(root->transform(), "0", {100, 100, 100, 100}, engine::Color::red());
        MakePlate(root->transform(), "1", {150, 100, 100, 100}, engine::Color::green());
        MagniFierCaster* ring = MakeRing(c.x, c.y);
        Listen();
        // Long enough for the check at 0.1 s and too short for a second one, so each name is heard
        // once.
        RunSeconds(0.11f);
        EXPECT_EQ(heard, c.perCheck);
        engine::Destroy(root);
        engine::Destroy(ring->entity());
        sub.Remove();
        // Lets the destroyed ring and plates go before the next case builds its own at the same
        // places.
        StepFrames(1);
    }
}

TEST_F(MagniFierCasterTest, LateListenerHearsFromTheNextCheck) {
    MakePlate(canvas->transform(), "7", {100, 100, 80, 80}, engine::Color::blue());
    MakeRing(140, 140);
    RunSeconds(0.15f);
    Listen();
    EXPECT_TRUE(heard.empty());
    // The total is now 0.21 s: the check at 0.1 s passed unheard and the one at 0.2 s is the
    // single one caught.
    RunSeconds(0.06f);
    EXPECT_EQ(heard, std::vector<std::string>{"7"});
}

TEST_F(MagniFierCasterTest, PlatesOfOtherCanvasesDoNotCount) {
    engine::Canvas* other = MakeCanvas("Other");
    MakePlate(other->transform(), "9", {100, 100, 80, 80}, engine::Color::blue());
    // MakeRing gives the ring the raycaster of the fixture's own canvas, so a plate at the same
    // pixels on another canvas is not found.
    MakeRing(140, 140);
    Listen();
    RunSeconds(0.25f);
    EXPECT_TRUE(heard.empty());
}

}  // namespace

namespace {

TEST_F(MagniFierCasterTest, RingWithoutItsCameraAnnouncesNothing) {
    MakePlate(canvas->transform(), "0", {0, 0, 80, 80}, engine::Color::red());  // where a lost ring would look
    MakeRing(40, 40)->cam = nullptr;
    Listen();
    RunSeconds(0.25f);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
