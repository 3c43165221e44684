/*
 * Checks that the manager on a back button restores the button's scale some time after a click and
 * its start position when a native ad hides. Each test builds the button, steps one frame, changes
 * scale or position by hand and looks at what the manager puts back.
 */
#include "services/ads/BackButtonScaleManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/services/ads/AdsFixture.h"

using namespace AppServices;

using engine::Vector3;
using namespace adstest;

namespace {

struct Back {
    engine::RectTransform* rect;
    engine::Button* button;
    BackButtonScaleManager* manager;
};

Back MakeBack() {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>("BackButton");
    auto* rect = dynamic_cast<engine::RectTransform*>(e->transform());
    // Set before the manager is added, since this is the position it later takes as its start.
    rect->SetAnchoredPosition({150, -100});
    auto* b = e->AddComponent<engine::Button>();
    return {rect, b, e->AddComponent<BackButtonScaleManager>()};
}

}  // namespace

TEST_F(AdsTest, BackButtonScaleReturnsToOneAfterTheDelay) {
    Back back = MakeBack();
    engine::World::Step(Dt);
    back.rect->SetLocalScale(Vector3(1.3f, 1.3f, 1.3f));
    back.button->onClick.Raise();
    // The two runs bracket the reset: not yet at 0.4 s after the click, done by 0.6 s.
    Run(0.4f);
    EXPECT_FLOAT_EQ(back.rect->localScale().x, 1.3f);
    Run(0.2f);
    EXPECT_EQ(back.rect->localScale(), Vector3(1, 1, 1));

    // Clicked while hidden: nothing is scheduled; showing it again resets the scale anyway.
    back.rect->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
    back.rect->entity()->SetActive(false);
    back.button->onClick.Raise();
    Run(1);
    EXPECT_FLOAT_EQ(back.rect->localScale().x, 0.7f);
    back.rect->entity()->SetActive(true);
    EXPECT_EQ(back.rect->localScale(), Vector3(1, 1, 1));
}

TEST_F(AdsTest, BackButtonGoesBackToItsStartPositionWhenTheNativeAdHides) {
    Back back = MakeBack();
    engine::World::Step(Dt);
    const Vector3 start = back.rect->localPosition();
    EXPECT_EQ(back.manager->origPos, start);
    // Moved off the start so that staying put and going back give different results: showing the
    // ad leaves the button here, hiding it returns the button to the start.
    back.rect->SetAnchoredPosition({400, -40});
    const Vector3 moved = back.rect->localPosition();

    engine::LogCapture log;
    back.manager->ShiftForNativeAd(true);
    EXPECT_EQ(back.rect->localPosition(), moved);
    EXPECT_TRUE(back.manager->ShowingNativeAD);
    EXPECT_EQ(log.Count("ShiftForNativeAd : True"), 1);
    EXPECT_EQ(log.Count("called native show"), 1);

    back.manager->ShiftForNativeAd(false);
    EXPECT_EQ(back.rect->localPosition(), start);
    EXPECT_EQ(log.Count("ShiftForNativeAd : False"), 1);

    // Goes to a fixed place, x 300 and y -100, not to the start at x 150.
    back.manager->ChangeBackButtonPosition();
    EXPECT_EQ(back.rect->anchoredPosition().x, 300);
    EXPECT_EQ(back.rect->anchoredPosition().y, -100);
}
