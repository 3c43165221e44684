// The UI tests' fixture: a fresh run on the headless host at 1024 x 768, and small builders for
// canvases, boxes and event recorders.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "tests/support/AppFixture.h"

namespace engine::testing {

/// Lines "entity:event" in the order handlers ran.
struct EventLog {
    // One list shared by every recorder, which is what gives the order across entities.
    // UiCase::SetUp empties it, so lines do not carry over between tests.
    static inline std::vector<std::string> lines;
    static void Add(const Component* c, const char* what) { lines.push_back(c->entity()->name() + ":" + what); }
    // Compares whole lines, so "A:down" does not match "AB:down".
    static bool Has(const std::string& line) {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    static int Count(const std::string& line) {
        int n = 0;
        // Each comparison adds 1 when equal and 0 otherwise.
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

/// Press, release, click, enter and exit.
class PressRecorder : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { EventLog::Add(this, "down"); }
    void OnPointerUp(PointerEventData&) override { EventLog::Add(this, "up"); }
    void OnPointerClick(PointerEventData& e) override {
        EventLog::Add(this, "click");
        // Holds the count from the latest click alone; earlier counts are overwritten.
        lastClickCount = e.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { EventLog::Add(this, "enter"); }
    void OnPointerExit(PointerEventData&) override { EventLog::Add(this, "exit"); }
    int lastClickCount = 0;
};

// Implements the click interface alone, so unlike PressRecorder it writes nothing for down, up,
// enter or exit.
class ClickRecorder : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { EventLog::Add(this, "click"); }
};

/// The drag events, and drops onto it.
class DragRecorder : public Behaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { EventLog::Add(this, "potential"); }
    void OnBeginDrag(PointerEventData& e) override {
        EventLog::Add(this, "begin");
        // Kept so that a test can check where the drag began, as distinct from where the pointer
        // went down.
        beginPosition = e.position;
    }
    void OnDrag(PointerEventData&) override { EventLog::Add(this, "drag"); }
    void OnEndDrag(PointerEventData&) override { EventLog::Add(this, "end"); }
    void OnDrop(PointerEventData&) override { EventLog::Add(this, "drop"); }
    Vector2 beginPosition;
};

// Base for the UI tests. SetUp makes neither an event system nor a canvas; a test or derived
// fixture calls MakeEventSystem and MakeCanvas itself, and can do without either.
class UiCase : public AppFixture {
protected:
    static constexpr float Dt = FrameStep;

    void SetUp() override {
        AppFixture::SetUp();
        // The dpi is static and would otherwise keep whatever an earlier test left in it; a fixed
        // value keeps results that depend on it repeatable.
        Screen::dpi = 96;
        EventLog::lines.clear();
    }

    static void Step(int frames = 1) { StepFrames(frames); }

    static EventSystem* MakeEventSystem() {
        return Entity::Create("EventSystem")->AddComponent<EventSystem>();
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
        Entity* e = Entity::Create<RectTransform>(name);
        auto* c = e->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        // Passing false gives a canvas without a CanvasRaycaster, for tests of what happens when
        // it has none.
        if (raycaster) e->AddComponent<CanvasRaycaster>();
        // Updates the canvas rect right away, so children can be placed in it before any frame has
        // run.
        c->UpdateRect();
        return c;
    }

    /// A rect whose lower-left corner sits at r.x, r.y from the parent's lower-left corner.
    static RectTransform* MakeBox(Transform* parent, const std::string& name, Rect r) {
        Entity* e = Entity::Create<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(e->transform());
        // With anchors and pivot all at the lower-left corner, the size delta is the size itself
        // and the anchored position is the corner's offset. A box {10, 10, 60, 60} inside one at
        // (100, 100) covers 110 to 170 on both axes.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.position());
        return rt;
    }

    static Image* MakeImage(Transform* parent, const std::string& name, Rect r, Color c = Color::white()) {
        Image* img = MakeBox(parent, name, r)->entity()->AddComponent<Image>();
        img->color = c;
        return img;
    }

    // The touch helpers inject one event and then run one frame, so the effects can be checked on
    // return. It also means that the distance between two moves sets the finger's speed per frame.
    // Touches with different ids are separate fingers.
    static void TouchDown(float x, float y, int id = 0) {
        InputInjector::TouchBegin(id, x, y);
        Step();
    }
    static void TouchMove(float x, float y, int id = 0) {
        InputInjector::TouchMove(id, x, y);
        Step();
    }
    static void TouchUp(float x, float y, int id = 0) {
        InputInjector::TouchEnd(id, x, y);
        Step();
    }
    // Down and up fall in two successive frames at the same point, so the finger never travels and
    // no drag can start.
    static void Tap(float x, float y) {
        TouchDown(x, y);
        TouchUp(x, y);
    }
};

}  // namespace engine::testing
