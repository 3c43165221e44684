#include <optional>
#include "SafeAreaScene.h"
#include "engine/core/Log.h"

using namespace engine;
using engine::device::DeviceInfo;

namespace {

// Every member against safe areas with a different inset on each side, so a side or an axis
// taken for another shows. The canvas scaler's reference is 2000 x 2000 at match 0, so a canvas
// unit is screen width / 2000 pixels.
TEST_F(SafeAreaTest, EachMemberFitsTheSafeArea) {
    struct Case {
        const char* what;
        int screenW, screenH;
        std::optional<engine::Rect> safe;  // nothing: the desktop's own, the whole window
        Vector2 anchorMin, anchorMax;
        Vector2 grown[4];   // DirectionalSafeArea Top, Bottom, Left, Right
        Vector2 shift[4];   // SafeAreas top, bottom, left, right
    };
    const Case cases[] = {
        {"desktop window", 1024, 768, std::nullopt, {0, 0}, {1, 1},
         {{100, 80}, {100, 80}, {100, 80}, {100, 80}},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        // A full-screen safe area shifts nothing.
        {"full screen", 1000, 500, engine::Rect(0, 0, 1000, 500), {0, 0}, {1, 1},
         {{100, 80}, {100, 80}, {100, 80}, {100, 80}},
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        // Insets: left 40, bottom 25, right 60, top 35; 0.5 pixels per canvas unit.
        {"landscape with insets", 1000, 500, engine::Rect(40, 25, 900, 440), {0.04f, 0.05f}, {0.94f, 0.93f},
         {{100, 150}, {100, 130}, {180, 80}, {220, 80}},
         {{0, -35}, {0, 25}, {40, 0}, {-60, 0}}},
        // Insets: bottom 60, top 40; 0.25 pixels per canvas unit.
        {"portrait with insets", 500, 1000, engine::Rect(0, 60, 500, 900), {0, 0.06f}, {1, 0.96f},
         {{100, 240}, {100, 320}, {100, 80}, {100, 80}},
         {{0, -40}, {0, 60}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SetScreen(c.screenW, c.screenH);
        DeviceInfo::SetSafeArea(c.safe);
        Scene s = Build();
        StepFrames();

        for (Component* both : std::initializer_list<Component*>{s.safeArea, s.screenSafeArea, s.setter})
            ExpectAnchors(both, c.anchorMin, c.anchorMax);
        for (Component* vertical : std::initializer_list<Component*>{s.height, s.flexHeight})
            ExpectAnchors(vertical, {KeptMin.x, c.anchorMin.y}, {KeptMax.x, c.anchorMax.y});
        for (Component* horizontal : std::initializer_list<Component*>{s.width, s.flexWidth})
            ExpectAnchors(horizontal, {c.anchorMin.x, KeptMin.y}, {c.anchorMax.x, KeptMax.y});
        const char* sides[] = {"top", "bottom", "left", "right"};
        for (int i = 0; i < 4; ++i) {
            ExpectNear(RectOf(s.directional[i]).sizeDelta(), c.grown[i], sides[i]);
            ExpectNear(s.edge[i]->offsetMin(), EdgeMin + c.shift[i], sides[i]);
            ExpectNear(s.edge[i]->offsetMax(), EdgeMax + c.shift[i], sides[i]);
        }
        EXPECT_FLOAT_EQ(s.height->bottomMargin(), c.safe ? c.safe->y : 0);
        EXPECT_FALSE(s.setterImage->raycastTarget);
    }
}

TEST_F(SafeAreaTest, DirectionalGrowthBlendsTheScalersWidthAndHeightRatios) {
    // 1000 x 500 against 2000 x 2000: the width gives 0.5 pixels per unit, the height 0.25.
    struct Case { float match; float topGrowth; };
    for (const Case& c : {Case{0, 70}, Case{1, 140}, Case{0.5f, 35 / 0.375f}}) {
        SCOPED_TRACE(c.match);
        SetUp();
        SetScreen(1000, 500);
        DeviceInfo::SetSafeArea(engine::Rect(40, 25, 900, 440));
        Scene s = Build(c.match);
        EXPECT_NEAR(RectOf(s.directional[0]).sizeDelta().y, StartSize.y + c.topGrowth, 1e-3f);
    }
}

TEST_F(SafeAreaTest, RefreshingMembersRefitOnChangeAndTheOnceMembersDoNot) {
    SetScreen(1000, 500);
    DeviceInfo::SetSafeArea(engine::Rect(40, 25, 900, 440));
    Scene s = Build();
    std::vector<engine::Rect> told;
    Vector2 anchorWhenTold;
    s.safeArea->OnSafeAreaChanged = [&](const engine::Rect& r) {
        told.push_back(r);
        anchorWhenTold = RectOf(s.safeArea).anchorMin();
    };
    std::vector<float> margins;
    s.width->OnBottomMarginChanged = [&](float m) { margins.push_back(m); };
    StepFrames(3);
    EXPECT_TRUE(told.empty());  // nothing changed since it was created
    EXPECT_EQ(margins, (std::vector<float>{25, 25, 25}));  // heard every frame, changed or not

    LogCapture log;
    DeviceInfo::SetSafeArea(engine::Rect(0, 50, 1000, 400));
    StepFrames();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], engine::Rect(0, 50, 1000, 400));
    ExpectNear(anchorWhenTold, {0.04f, 0.05f}, "told before it was fitted");
    for (Component* c : std::initializer_list<Component*>{s.safeArea, s.setter})
        ExpectAnchors(c, {0, 0.1f}, {1, 0.9f});
    ExpectAnchors(s.height, {KeptMin.x, 0.1f}, {KeptMax.x, 0.9f});
    ExpectAnchors(s.flexWidth, {0, KeptMin.y}, {1, KeptMax.y});
    ExpectNear(RectOf(s.directional[0]).sizeDelta(), {100, 180}, "top");
    EXPECT_EQ(margins.back(), 50);
    EXPECT_TRUE(log.Contains("New safe area applied to Panel: x=0, y=50, w=1000, h=400 on full extents w=1000, h=500"));
    EXPECT_EQ(log.Count("New safe area applied to "), 5);  // SafeArea, both axis members, both flexible ones
    // Fitted once, when created: they stay as they were.
    ExpectAnchors(s.screenSafeArea, {0.04f, 0.05f}, {0.94f, 0.93f});
    ExpectNear(s.edge[0]->offsetMin(), EdgeMin + Vector2{0, -35}, "top edge");

    // The refreshing members fit only on a change; the setter compares with its first frame's
    // record, so after a change it fits every frame.
    RectOf(s.safeArea).SetAnchors({0.3f, 0.3f}, {0.6f, 0.6f});
    RectOf(s.setter).SetAnchors({0.3f, 0.3f}, {0.6f, 0.6f});
    StepFrames();
    ExpectAnchors(s.safeArea, {0.3f, 0.3f}, {0.6f, 0.6f});
    ExpectAnchors(s.setter, {0, 0.1f}, {1, 0.9f});

    // Turning the window: the desktop's safe area is the new window.
    DeviceInfo::SetSafeArea(std::nullopt);
    SetScreen(500, 1000);
    StepFrames();
    for (Component* c : std::initializer_list<Component*>{s.safeArea, s.setter}) ExpectAnchors(c, {0, 0}, {1, 1});
    ExpectAnchors(s.width, {0, KeptMin.y}, {1, KeptMax.y});
    ExpectAnchors(s.screenSafeArea, {0.04f, 0.05f}, {0.94f, 0.93f});
}

TEST_F(SafeAreaTest, TheSetterAlsoRefitsWhenOnlyTheOrientationTurns) {
    SetScreen(1000, 500);
    DeviceInfo::SetSafeArea(engine::Rect(100, 0, 400, 500));
    Scene s = Build();
    StepFrames();
    ExpectAnchors(s.setter, {0.1f, 0}, {0.5f, 1});
    SetScreen(500, 1000);  // the same safe area on a turned screen
    StepFrames();
    ExpectAnchors(s.setter, {0.2f, 0}, {1, 0.5f});
    ExpectAnchors(s.safeArea, {0.1f, 0}, {0.5f, 1});  // its safe area did not change
}

TEST_F(SafeAreaTest, AnEmptySafeAreaIsNeverApplied) {
    SetScreen(1000, 500);
    DeviceInfo::SetSafeArea(engine::Rect(0, 0, 0, 0));
    LogCapture log;
    Scene s = Build();
    StepFrames(2);
    for (Component* c : std::initializer_list<Component*>{s.safeArea, s.height, s.width, s.flexWidth, s.flexHeight})
        ExpectAnchors(c, KeptMin, KeptMax);
    ExpectNear(RectOf(s.directional[0]).sizeDelta(), StartSize, "top");
    EXPECT_FALSE(log.Contains("New safe area applied"));
}

}  // namespace
