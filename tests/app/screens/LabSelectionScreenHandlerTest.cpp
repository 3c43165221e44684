#include "app/screens/LabSelectionScreenHandler.h"
#include <vector>
#include "engine/ui/ScrollRect.h"
#include "tests/app/framework/FrameworkFixture.h"

using namespace AppShell;

using namespace framework_test;

namespace {
class LabScreenTest : public FrameworkTest {
protected:
    void TearDown() override {
        LabSelectionScreenHandler::_lastPosition = 0;
        FrameworkTest::TearDown();
    }

    // A list three views wide at the position its scene sets, and the screen on it.
    engine::ScrollRect* MakeLab(float scenePosition) {
        engine::Entity* view = engine::Entity::Create<engine::RectTransform>("GameScroll");
        auto* viewRect = static_cast<engine::RectTransform*>(view->transform());
        viewRect->SetSizeDelta({1000, 500});
        engine::Entity* content = engine::Entity::Create<engine::RectTransform>("Content", viewRect);
        auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
        contentRect->SetSizeDelta({3000, 500});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = contentRect;
        scroll->viewport = viewRect;
        scroll->vertical = false;
        scroll->SetHorizontalNormalizedPosition(scenePosition);

        engine::Entity* screen = engine::Entity::Create("LabScreen");
        screen->SetActive(false);
        screen->AddComponent<LabSelectionScreenHandler>()->exploreScrollRect = scroll;
        screen->SetActive(true);
        return scroll;
    }
};
}  // namespace

// However often it opens, the lab keeps its list still for 0.25 s, then eases it (out-quad) to the
// remembered position, the left end, over 1 s. A reset memory opens it in the middle first.
TEST_F(LabScreenTest, ListWaitsAQuarterSecondThenEasesToTheLeftEndOverASecond) {
    struct Case { const char* name; float remembered; float opensAt; };
    for (const Case& c : std::vector<Case>{{"nothing remembered", 0, 0.8f}, {"memory reset", -1, 0.5f}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartAtHome();
        LabSelectionScreenHandler::_lastPosition = c.remembered;
        fw.pm->BlockTouch(true);
        const float start = engine::Time::time;
        engine::ScrollRect* scroll = MakeLab(0.8f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.opensAt, 1e-4);
        EXPECT_EQ(LabSelectionScreenHandler::_lastPosition, 0);

        struct Sample { float at; float position; };
        // Out-quad: half the time covers three quarters of the way.
        for (const Sample& s : std::vector<Sample>{{0.2f, c.opensAt},
                                                   {0.75f, c.opensAt * 0.25f},
                                                   {1.35f, 0}}) {
            while (engine::Time::time - start < s.at - 1e-4f) Step();
            EXPECT_NEAR(scroll->horizontalNormalizedPosition(), s.position, 0.025f) << "at " << s.at << " s";
        }
        EXPECT_FALSE(TouchBlocked());  // it revealed itself too
    }
}
