/*
 * Covers two wrapping lists and their helpers. The CustomScroll carousel is driven by injected
 * mouse input, one frame for each step, while the InfiniteScroll strip has its items and drag
 * direction set by hand before OnViewScroll is called directly. A wrap changes both an item's
 * position and its place among its siblings, so the tests read the child order as well as
 * coordinates. The last two tests follow timing: how ScrollDetect reports a stop and when
 * TriggerInfiniteScroll lets its list take over.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "coloring/palettes/CustomScroll.h"
#include "coloring/palettes/InfiniteScroll.h"
#include "coloring/palettes/ScrollDetect.h"
#include "coloring/palettes/TriggerInfiniteScroll.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/coloring/palettes/PalettesFixture.h"

using namespace ColoringGames;

namespace {

class WrappingListsTest : public palettes_testing::PalettesFixture {
protected:
    static engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, float w, float h) {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(e->transform());
        rt->SetSizeDelta({w, h});
        return rt;
    }
    static std::vector<std::string> Order(engine::Transform* content) {
        std::vector<std::string> names;
        for (engine::Transform* c : content->children()) names.push_back(c->entity()->name());
        return names;
    }
    // The position is set before the button goes down, so that the frame sees the press at that
    // point.
    static void Press(float x, float y) {
        engine::InputInjector::MouseMove(x, y);
        engine::InputInjector::MouseButton(0, true);
        StepFrames(1);
    }
    // Leaves the button as it is: after Press this is one drag step, and each call is a step of
    // its own.
    static void MoveTo(float x, float y) {
        engine::InputInjector::MouseMove(x, y);
        StepFrames(1);
    }
};

TEST_F(WrappingListsTest, CarouselLaysOutItsItemsAndMovesOnlyPastTheSensitivity) {
    engine::Entity* root = engine::Entity::Create("Carousel");
    auto* scroll = root->AddComponent<CustomScroll>();
    engine::RectTransform* content = Rect(root->transform(), "Content", 300, 100);
    for (const char* n : {"A", "B", "C"}) Rect(content, n, 100, 100);
    scroll->contentTransform = content;
    scroll->viewPortRect = Rect(root->transform(), "Viewport", 400, 200);  // about the screen's centre
    StepFrames(1);
    // 10 spacing + half of each 100-wide neighbour at 0.01 units a pixel.
    EXPECT_FLOAT_EQ(content->GetChild(1)->localPosition().x, 11);
    // Each item builds on the one before: 11 + 10 + (50 + 50) * 0.01 = 22.
    EXPECT_FLOAT_EQ(content->GetChild(2)->localPosition().x, 22);

    const float cx = static_cast<float>(engine::Screen::width / 2), cy = static_cast<float>(engine::Screen::height / 2);
    Press(10, 10);  // outside the viewport
    EXPECT_FALSE(scroll->isValidTap);
    // Both moves are far beyond the sensitivity, so the content stays put only because the press
    // began outside the viewport.
    MoveTo(200, 10);
    MoveTo(400, 10);
    EXPECT_FLOAT_EQ(content->position().x, 0);
    engine::InputInjector::MouseButton(0, false);
    StepFrames(1);

    Press(cx, cy);
    EXPECT_TRUE(scroll->isValidTap);
    MoveTo(cx + 9, cy);  // within the sensitivity: nothing moves
    // The reference point stays at the press, so small moves add up: 9 pixels do nothing, and the
    // move to 11 is measured from the press, not from 9.
    EXPECT_FLOAT_EQ(scroll->tempTouchPos.x, cx);
    MoveTo(cx + 11, cy);  // the first applied move starts from no distance
    EXPECT_FLOAT_EQ(scroll->tempTouchPos.x, cx + 11);
    // Now 19 pixels from the new reference point, and this step really shifts the content.
    MoveTo(cx + 30, cy);
    EXPECT_GT(content->position().x, 0);  // dragged right, moves right
    engine::InputInjector::MouseButton(0, false);
    StepFrames(1);
    EXPECT_FALSE(scroll->isValidTap);
}

TEST_F(WrappingListsTest, CarouselRelinksAnItemThatPassesALimit) {
    engine::Entity* root = engine::Entity::Create("Carousel");
    auto* scroll = root->AddComponent<CustomScroll>();
    engine::RectTransform* content = Rect(root->transform(), "Content", 300, 100);
    for (const char* n : {"A", "B", "C"}) Rect(content, n, 100, 100);
    scroll->contentTransform = content;
    // Large enough that any press on the screen counts as valid.
    scroll->viewPortRect = Rect(root->transform(), "Viewport", 4000, 4000);
    scroll->minLimit = Rect(root->transform(), "Min", 1, 1);
    scroll->maxLimit = Rect(root->transform(), "Max", 1, 1);
    scroll->minLimit->SetPosition({1, 0, 0});  // A (at 0) is already past it
    // Far out of reach, so only the lower limit can relink an item.
    scroll->maxLimit->SetPosition({1000, 0, 0});
    StepFrames(1);
    const float cx = static_cast<float>(engine::Screen::width / 2), cy = static_cast<float>(engine::Screen::height / 2);
    Press(cx, cy);
    MoveTo(cx - 11, cy);
    EXPECT_EQ(Order(content), (std::vector<std::string>{"B", "C", "A"}));
    // A is placed one step behind C, the last item: 22 + 11 = 33.
    EXPECT_FLOAT_EQ(content->GetChild(2)->localPosition().x, 33);
}

// Adds a strip of three 100 by 100 items with its scroll view, list and stop detector. No frame
// has run when SetUp returns, so a test can still change fields, such as vertical, before the list
// starts.
class InfiniteScrollTest : public WrappingListsTest {
protected:
    void SetUp() override {
        WrappingListsTest::SetUp();
        engine::Entity* strip = engine::Entity::Create<engine::RectTransform>("Strip");
        view = strip->AddComponent<engine::ScrollRect>();
        list = strip->AddComponent<InfiniteScroll>();
        detect = strip->AddComponent<ScrollDetect>();
        engine::RectTransform* content = Rect(strip->transform(), "Content", 300, 300);
        for (const char* n : {"A", "B", "C"}) Rect(content, n, 100, 100);
        content->entity()->AddComponent<ScrollContent>();
        view->content = content;
        list->scrollContent = content->entity()->GetComponent<ScrollContent>();
        list->outOfBoundsThreshold = 20;
        detect->contentSR = view;
        detect->InfiniteScroll = list;
    }
    engine::Transform* content() const { return list->scrollContent->transform(); }

    engine::ScrollRect* view = nullptr;
    InfiniteScroll* list = nullptr;
    ScrollDetect* detect = nullptr;
};

TEST_F(InfiniteScrollTest, HorizontalEdgeItemWrapsOncePastTheThreshold) {
    StepFrames(1);
    EXPECT_EQ(view->movementType, engine::ScrollRect::MovementType::Unrestricted);
    // Three 100-wide items centred on 0: the left edge is at -150, and half an item further gives
    // -100.
    EXPECT_FLOAT_EQ(content()->GetChild(0)->localPosition().x, -100);
    EXPECT_FLOAT_EQ(content()->GetChild(2)->localPosition().x, 100);

    // At 215 the left edge is 215 - 50 = 165, short of 170, so nothing wraps; at 225 it is 175,
    // and C moves in front of A. A wrappedX of 0 in the rows without a wrap is never compared.
    struct Case { bool positive; float edgeX; std::vector<std::string> order; float wrappedX; };
    // Dragged right the last item wraps in front of the first once its left edge is more than
    // the threshold beyond the view's right edge (150 + 20); dragged left the mirror.
    for (const Case& c : std::vector<Case>{{true, 215, {"A", "B", "C"}, 0},
                                           {true, 225, {"C", "A", "B"}, -250},
                                           {false, -215, {"A", "B", "C"}, 0},
                                           {false, -225, {"B", "C", "A"}, 250}}) {
        SCOPED_TRACE(c.edgeX);
        // A wrap changes positions and sibling order, so both are restored for each row. The items
        // are looked up by name because their indexes may have changed.
        content()->Find("A")->SetLocalPosition({-100, 0, 0});
        content()->Find("B")->SetLocalPosition({0, 0, 0});
        content()->Find("C")->SetLocalPosition({100, 0, 0});
        for (int i = 0; i < 3; ++i) content()->Find(std::string(1, char('A' + i)))->SetSiblingIndex(i);
        list->positiveDrag = c.positive;
        content()->GetChild(c.positive ? 2 : 0)->SetLocalPosition({c.edgeX, 0, 0});
        list->OnViewScroll();
        EXPECT_EQ(Order(content()), c.order);
        if (c.order[0] != "A" || c.order[2] != "C") {
            EXPECT_FLOAT_EQ(content()->Find(c.positive ? "C" : "A")->position().x, c.wrappedX);
        }
    }
}

TEST_F(InfiniteScrollTest, VerticalBackwardDragWrapsTheFirstItemBelowTwoTenths) {
    list->scrollContent->vertical = true;
    list->scrollbar = Rect(nullptr, "Bar", 20, 300)->entity()->AddComponent<engine::Scrollbar>();
    StepFrames(1);
    struct Case { float value; std::vector<std::string> order; };
    for (const Case& c : std::vector<Case>{{0.25f, {"A", "B", "C"}}, {0.15f, {"B", "C", "A"}}}) {
        list->positiveDrag = false;
        // Set without notifying, so that the explicit call below is the only one that handles the
        // new value.
        list->scrollbar->SetValueWithoutNotify(c.value);
        list->OnViewScroll();
        EXPECT_EQ(Order(content()), c.order) << c.value;
    }
}

TEST_F(InfiniteScrollTest, StripThatStopsRaisesIsScrollingOnceAfterFiftyMilliseconds) {
    StepFrames(1);
    int raised = 0;
    engine::Subscription s = ScrollDetect::isScrolling.Add([&] { ++raised; });
    engine::PointerEventData drag;
    detect->OnDrag(drag);
    EXPECT_TRUE(detect->scrolling);
    StepFrames(1);  // no velocity: the stop is seen at once
    EXPECT_FALSE(detect->scrolling);
    // Seeing the stop and announcing it are separate: the flag drops at once, and the event
    // follows only after the delay.
    EXPECT_EQ(raised, 0);
    RunSeconds(0.06f);
    EXPECT_EQ(raised, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(raised, 1);
}

TEST_F(InfiniteScrollTest, TriggeredListStartsAFifthOfASecondAfterEachEnable) {
    engine::Entity* strip = view->entity();
    auto* wrap = strip->AddComponent<UI::Scripts::InfiniteScrolling::UI_InfiniteScroll>();
    auto* layout = view->content->entity()->AddComponent<engine::HorizontalLayoutGroup>();
    engine::Entity* triggerE = engine::Entity::Create("Trigger");
    // Kept inactive while it is wired up, so that the delay starts at the activation below.
    triggerE->SetActive(false);
    auto* trigger = triggerE->AddComponent<TriggerInfiniteScroll>();
    trigger->scrollRect = view;
    trigger->infiniteScroll = wrap;
    StepFrames(1);
    // Gives the strip a speed that enabling the trigger has to cancel, checked below before any
    // frame runs.
    view->SetVelocity({300, 0});
    triggerE->SetActive(true);
    EXPECT_EQ(view->velocity().magnitude(), 0);
    // 0.15 seconds is still short of the 0.2 second delay, so the layout group is in charge; the
    // next step brings the total to 0.25.
    RunSeconds(0.15f);
    EXPECT_TRUE(layout->enabled());
    RunSeconds(0.1f);
    EXPECT_FALSE(layout->enabled());  // the list moves its items itself from now on
}

}  // namespace
