/*
 * Checks which events Draggable raises for clicks and drags, and in what order. The fixture
 * collects them in raised as element name, drag type and behaviour, so whole sequences can be
 * compared. The tests clear that list before the part they are interested in.
 */
#include "toolkit/dragdrop/Draggable.h"
#include "DragDropFixture.h"

namespace dragdrop_test {
namespace {

class DraggableTest : public DragDropCase {};

TEST_F(DraggableTest, AClickRaisesDownUpAndClickInTheEventSystemsOrder) {
    struct Case { const char* what; Vector2 release; };
    // A wobble shorter than the drag threshold is still a click, with no drag at all.
    for (const Case& c : {Case{"tap", {170, 170}}, Case{"wobble", {175, 173}}}) {
        SCOPED_TRACE(c.what);
        raised.clear();
        TouchDown(170, 170);
        // The wobble moves by (5, 3), about 5.8 units, and must give the same five events as the
        // tap, with neither OnBeginDrag nor OnDrag among them.
        TouchMove(c.release.x, c.release.y);
        TouchUp(c.release.x, c.release.y);
        const std::vector<Raised> expect = {{"A", Type::DraggerOnObject, Behaviour::OnPointerEnter},
                                            {"A", Type::DraggerOnObject, Behaviour::OnPointerDown},
                                            {"A", Type::DraggerOnObject, Behaviour::OnPointerUp},
                                            {"A", Type::DraggerOnObject, Behaviour::OnPointerClickHandler},
                                            {"A", Type::DraggerOnObject, Behaviour::OnPointerExit}};
        EXPECT_EQ(raised, expect);
        EXPECT_TRUE(leftButton);
        Step(30);
    }
    // The basket carries the default type.
    raised.clear();
    Tap(250, 600);
    // Five events, as for the tap above, so index 3 is the click.
    ASSERT_EQ(raised.size(), 5u);
    for (const Raised& r : raised) EXPECT_EQ(r.type, Type::Button);
    EXPECT_EQ(raised[3].behaviour, Behaviour::OnPointerClickHandler);
}

TEST_F(DraggableTest, OnlyTheLeftButtonIsALeftClick) {
    using Button = engine::PointerEventData::InputButton;
    // Calls the static check with hand-made event data, so no scene or gesture affects the result.
    for (auto [button, left] : {std::pair{Button::Left, true}, {Button::Right, false}, {Button::Middle, false}}) {
        engine::PointerEventData e;
        e.button = button;
        EXPECT_EQ(Tervane::Draggable::IsLeftClick(e), left);
    }
}

TEST_F(DraggableTest, ADragEndsWithTheDropOnWhatLiesBeneathThenTheEnd) {
    TouchDown(170, 170);
    TouchMove(180, 300);
    TouchMove(250, 600);
    // Cleared just before the release, which leaves the press and the moves out of the comparison.
    raised.clear();
    TouchUp(250, 600);
    const std::vector<Raised> expect = {{"A", Type::DraggerOnObject, Behaviour::OnPointerUp},
                                        {"Basket", Type::Button, Behaviour::OnDrop},
                                        {"A", Type::DraggerOnObject, Behaviour::OnEndDrag}};
    // Enter and exit depend on what the pointer hovers over as the element leaves it, so they are
    // filtered out and just the order of up, drop and end is pinned.
    std::vector<Raised> got;
    for (const Raised& r : raised)
        if (r.behaviour != Behaviour::OnPointerExit && r.behaviour != Behaviour::OnPointerEnter) got.push_back(r);
    EXPECT_EQ(got, expect);
}

}  // namespace
}  // namespace dragdrop_test
