/*
 * Drags elements with simulated touches and checks how DraggableHandler answers the events raised
 * through Draggable. A drag moves the element from tray to fake, keeps it under the pointer, and
 * restores its parent and position when the drag ends or the handler is disabled. DRAG_STARTED and
 * DRAGOBJECTTYPE are static, so their values outlive a single gesture and the tests read them
 * between gestures.
 */
#include "toolkit/dragdrop/DraggableHandler.h"
#include "DragDropFixture.h"

namespace dragdrop_test {
namespace {

using Tervane::DraggableHandler;
using engine::testing::EventLog;

class DraggableHandlerTest : public DragDropCase {};

TEST_F(DraggableHandlerTest, ADragLiftsTheElementOverTheDropAndPutsItBack) {
    // The three types must lift alike. Each round records the resting state afresh, and the
    // put-back checks at its end confirm that the next round starts from the same place.
    for (Type type : {Type::Button, Type::DraggerOnObject, Type::ScrollUI}) {
        SCOPED_TRACE(static_cast<int>(type));
        a->GetComponent<Tervane::Draggable>()->_DragType = type;
        const Vector3 local = a->transform()->localPosition();
        const int sibling = a->transform()->GetSiblingIndex();
        const Vector3 world = a->transform()->position();
        raised.clear();
        droppedItem.clear();

        TouchDown(170, 170);
        TouchMove(200, 200);   // past the drag threshold
        EXPECT_TRUE(DraggableHandler::DRAG_STARTED);
        EXPECT_EQ(DraggableHandler::DRAGOBJECTTYPE, type);
        EXPECT_EQ(beginWorld, world);   // lifted where it was on the screen
        EXPECT_EQ(a->transform()->parent(), fake);
        // The lifted element lies right under the finger, so it has to stop blocking pointer hits;
        // otherwise it would cover the basket and the drop below could not reach it.
        EXPECT_FALSE(Blocks(a));
        EXPECT_EQ(a->transform()->position(), Vector3(200, 200, 0));

        TouchMove(250, 600);   // over the basket, with the element under the finger
        EXPECT_EQ(ScreenCentre(a), Vector2(250, 600));
        TouchUp(250, 600);
        EXPECT_EQ(droppedItem, "A");   // the basket beneath took the drop
        EXPECT_FALSE(DraggableHandler::DRAG_STARTED);
        EXPECT_EQ(a->transform()->parent(), tray);
        // Reparenting alone would append the element as the last child of tray, so the old sibling
        // index has to be restored separately.
        EXPECT_EQ(a->transform()->GetSiblingIndex(), sibling);
        EXPECT_EQ(a->transform()->localPosition(), local);
        EXPECT_TRUE(Blocks(a));
        const std::vector<Behaviour> order = BehavioursOf("A");
        // Guards the fixed indexes below. Only the first three events and the last are pinned,
        // because the number of events in between depends on the moves.
        ASSERT_GE(order.size(), 4u);
        EXPECT_EQ(order[0], Behaviour::OnPointerEnter);
        EXPECT_EQ(order[1], Behaviour::OnPointerDown);
        EXPECT_EQ(order[2], Behaviour::OnBeginDrag);
        EXPECT_EQ(order.back(), Behaviour::OnEndDrag);
        Step(30);
    }
}

TEST_F(DraggableHandlerTest, TheElementStaysUnderThePointerAtAnyWindowSizeAndScale) {
    struct Case { int width, height; float scale; };
    for (const Case& c : {Case{1024, 768, 1}, Case{1920, 1080, 0.5f}, Case{800, 1280, 2.5f}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        canvas->scaleFactor = c.scale;
        canvas->UpdateRect();
        Step();
        // Read after UpdateRect and Step, since a new window size or scale can shift where the
        // element lies on the screen.
        const Vector2 start = ScreenCentre(a);
        TouchDown(start.x, start.y);
        // The first point is a short drag of (40, 30) from the start, the second a fixed share of
        // the window: for 1920 x 1080 that is (1536, 756). A handler that mixed up screen pixels
        // and canvas units would drift at scales 0.5 and 2.5 but look right at 1.
        for (Vector2 p : {Vector2(start.x + 40, start.y + 30), Vector2(c.width * 0.8f, c.height * 0.7f)}) {
            TouchMove(p.x, p.y);
            EXPECT_NEAR(ScreenCentre(a).x, p.x, 1e-3f);
            EXPECT_NEAR(ScreenCentre(a).y, p.y, 1e-3f);
        }
        TouchUp(c.width * 0.8f, c.height * 0.7f);
        EXPECT_NEAR(ScreenCentre(a).x, start.x, 1e-3f);
        EXPECT_NEAR(ScreenCentre(a).y, start.y, 1e-3f);
        Step(30);
    }
}

TEST_F(DraggableHandlerTest, AnAnyWhereElementIsLeftToItsListeners) {
    // The static type needs a known value that differs from the one a gets below. If dragging a
    // wrote its own type, the last check on DRAGOBJECTTYPE would find DraggerOnAnyWhere instead of
    // ScrollUI.
    b->GetComponent<Tervane::Draggable>()->_DragType = Type::ScrollUI;
    TouchDown(350, 170);
    TouchUp(350, 170);   // a tap on b sets the type
    ASSERT_EQ(DraggableHandler::DRAGOBJECTTYPE, Type::ScrollUI);
    a->GetComponent<Tervane::Draggable>()->_DragType = Type::DraggerOnAnyWhere;
    const Vector3 world = a->transform()->position();
    raised.clear();

    TouchDown(170, 170);
    TouchMove(220, 400);
    EXPECT_FALSE(DraggableHandler::DRAG_STARTED);
    EXPECT_EQ(a->transform()->parent(), tray);
    EXPECT_EQ(a->transform()->position(), world);
    EXPECT_TRUE(Blocks(a));
    TouchUp(220, 400);
    EXPECT_EQ(DraggableHandler::DRAGOBJECTTYPE, Type::ScrollUI);
    // The events still reach every listener.
    const std::vector<Behaviour> order = BehavioursOf("A");
    EXPECT_NE(std::find(order.begin(), order.end(), Behaviour::OnDrag), order.end());
    EXPECT_EQ(order.back(), Behaviour::OnEndDrag);
}

// Raises the events directly, bypassing the event system, because a real gesture would deliver
// OnBeginDrag first.
TEST_F(DraggableHandlerTest, DragMovesWithoutABeginChangeOnlyTheType) {
    const Vector3 world = a->transform()->position();
    engine::PointerEventData data;
    data.position = {600, 600};
    for (Behaviour behaviour : {Behaviour::OnDrag, Behaviour::OnEndDrag}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        // The two types alternate across both behaviours, so from the second raise on each one has
        // to change the static value; a raise that was ignored would leave the previous type
        // standing.
        for (Type type : {Type::ScrollUI, Type::Button}) {
            Tervane::Draggable::OnDraggableEvent.Raise(a, type, behaviour, data);
            EXPECT_EQ(DraggableHandler::DRAGOBJECTTYPE, type);
            EXPECT_FALSE(DraggableHandler::DRAG_STARTED);
            EXPECT_EQ(a->transform()->parent(), tray);
            EXPECT_EQ(a->transform()->position(), world);
        }
    }
}

TEST_F(DraggableHandlerTest, ListensOnlyWhileEnabled) {
    const Vector3 world = a->transform()->position();
    handler->SetEnabled(false);
    TouchDown(170, 170);
    TouchMove(300, 400);
    // The whole gesture runs while the handler is disabled, and the element stays put because
    // nothing else in the scene moves it.
    EXPECT_EQ(a->transform()->position(), world);
    EXPECT_FALSE(DraggableHandler::DRAG_STARTED);
    TouchUp(300, 400);
    Step(30);

    handler->SetEnabled(true);
    TouchDown(170, 170);
    TouchMove(300, 400);
    EXPECT_EQ(a->transform()->parent(), fake);
    // Switched off in the middle of a drag, it leaves nothing lifted.
    handler->SetEnabled(false);
    EXPECT_EQ(a->transform()->parent(), tray);
    EXPECT_EQ(a->transform()->position(), world);
    EXPECT_TRUE(Blocks(a));
    EXPECT_FALSE(DraggableHandler::DRAG_STARTED);
    // The finger is still down after the handler was disabled, so the rest of the same gesture
    // must not lift the element again.
    TouchMove(320, 420);
    TouchUp(320, 420);
    EXPECT_EQ(a->transform()->position(), world);
}

TEST_F(DraggableHandlerTest, ASecondFingerStrandsNothing) {
    const Vector3 worldA = a->transform()->position(), worldB = b->transform()->position();
    struct Case { const char* what; bool firstUpFirst; };
    // Both release orders are tried because the second finger's release, coming first, could
    // wrongly end or strand the drag that the first finger owns.
    for (const Case& c : {Case{"first finger lifts first", true}, Case{"second finger lifts first", false}}) {
        SCOPED_TRACE(c.what);
        TouchDown(170, 170, 0);
        TouchMove(200, 400, 0);
        TouchDown(350, 170, 1);
        TouchMove(600, 400, 1);
        EXPECT_EQ(b->transform()->position(), worldB);   // only the first drag moves
        // Finger 0 still steers its element after finger 1 has tried to drag another one, so the
        // second begin must not take over the running drag.
        TouchMove(220, 420, 0);
        EXPECT_EQ(a->transform()->position(), Vector3(220, 420, 0));
        if (c.firstUpFirst) {
            TouchUp(220, 420, 0);
            TouchUp(600, 400, 1);
        } else {
            TouchUp(600, 400, 1);
            TouchUp(220, 420, 0);
        }
        // The refused element is checked too: it must not be left without blocking or under
        // another parent.
        for (Entity* e : {a, b}) {
            EXPECT_EQ(e->transform()->parent(), tray) << e->name();
            EXPECT_TRUE(Blocks(e)) << e->name();
        }
        EXPECT_EQ(a->transform()->position(), worldA);
        EXPECT_EQ(b->transform()->position(), worldB);
        EXPECT_FALSE(DraggableHandler::DRAG_STARTED);
        Step(30);
    }
}

}  // namespace
}  // namespace dragdrop_test
