// A canvas with a tray of draggable elements, a drop target above the tray, the drag container
// over everything, and a DraggableHandler; every raise of Draggable's event is recorded.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "toolkit/dragdrop/Draggable.h"
#include "toolkit/dragdrop/DraggableHandler.h"

namespace dragdrop_test {

using engine::Entity;
using engine::Vector2;
using engine::Vector3;
using Type = Tervane::Draggable::DragObjectType;
using Behaviour = Tervane::Draggable::DragBehaviour;

// One raise of the event, flattened to values so it stays readable after the drag is over. The
// defaulted comparison lets a test check `raised` against a whole expected list.
struct Raised {
    std::string element;
    Type type;
    Behaviour behaviour;
    bool operator==(const Raised&) const = default;
};

class DragDropCase : public engine::testing::UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        tray = MakeBox(canvas->transform(), "Tray", {100, 100, 600, 150});
        a = MakeItem("A", {20, 20, 100, 100});
        b = MakeItem("B", {200, 20, 100, 100});
        target = MakeImage(canvas->transform(), "Basket", {100, 500, 300, 200})->entity();
        target->AddComponent<Tervane::Draggable>();
        fake = MakeBox(canvas->transform(), "DragLayer", {0, 0, 0, 0});
        handler = Entity::Create("Handler")->AddComponent<Tervane::DraggableHandler>();
        // Set before the first Step below, so the handler has its container from its first frame
        // on.
        handler->_fakeParent = fake;
        // After the handler's, so what it did to the element is seen.
        _record = Tervane::Draggable::OnDraggableEvent.Add(
            [this](Entity* e, Type t, Behaviour b, engine::PointerEventData& data) {
                raised.push_back({e->name(), t, b});
                // Read inside the event because the element moves on with the pointer afterwards;
                // this keeps where it stood once the handler had dealt with the start of the drag.
                if (b == Behaviour::OnBeginDrag) beginWorld = e->transform()->position();
                // Stays empty both when nothing has been dropped and when a drop carries no
                // dragged object.
                if (b == Behaviour::OnDrop) droppedItem = data.pointerDrag ? data.pointerDrag->name() : "";
                leftButton = Tervane::Draggable::IsLeftClick(data);
            });
        Step();
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handler captures `this`. Left
        // subscribed, it would write into a destroyed fixture during the next test.
        _record.Remove();
        UiCase::TearDown();
    }

    // `r` is measured inside the tray, not on the screen.
    Entity* MakeItem(const std::string& name, engine::Rect r, Type type = Type::DraggerOnObject) {
        Entity* e = MakeImage(tray, name, r)->entity();
        // Pivot in the middle, as the game's art has it: the pivot is what follows the pointer.
        auto* rt = static_cast<engine::RectTransform*>(e->transform());
        rt->SetPivot({0.5f, 0.5f});
        // With a centred pivot the anchored position is the centre of the rect, not its corner: A
        // at {20, 20, 100, 100} goes to (70, 70). Without this the item would sit half its size
        // off.
        rt->SetAnchoredPosition(r.position() + r.size() * 0.5f);
        e->AddComponent<engine::CanvasGroup>();
        e->AddComponent<Tervane::Draggable>()->_DragType = type;
        return e;
    }
    // The mean of two opposite corners, which holds wherever the pivot is. World units are taken
    // as pixels as they are, so the result can be handed to the pointer.
    static Vector2 ScreenCentre(Entity* e) {
        Vector3 c[4];
        static_cast<engine::RectTransform*>(e->transform())->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static bool Blocks(Entity* e) { return engine::CanvasGroup::BlocksRaycastsAt(e->transform()); }
    // Keeps the order of the raises, so a test can check the sequence one element went through
    // with the others' events left out.
    std::vector<Behaviour> BehavioursOf(const std::string& element) const {
        std::vector<Behaviour> out;
        for (const Raised& r : raised)
            if (r.element == element) out.push_back(r.behaviour);
        return out;
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* tray = nullptr;
    engine::RectTransform* fake = nullptr;
    Entity* a = nullptr;
    Entity* b = nullptr;
    Entity* target = nullptr;
    Tervane::DraggableHandler* handler = nullptr;

    std::vector<Raised> raised;
    Vector3 beginWorld;
    std::string droppedItem;
    // Overwritten by every raise, so it tells of the latest event only.
    bool leftButton = false;

private:
    engine::Subscription _record;
};

}  // namespace dragdrop_test
