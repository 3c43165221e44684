/*
 * Sends injected touches through the event system and checks which entities receive which events,
 * and in what order. The fixture places two images side by side on one canvas, both with a
 * recorder that writes lines such as A:down to the shared EventLog, and the tests compare that log
 * or ask the system directly with its raycast calls. Later tests bring in handlers and raycasters
 * of their own for selection, world hits and exceptions. The log is static, so tests that reuse it
 * clear it between steps.
 */
#include "engine/ui/EventSystem.h"
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/core/GuardCases.h"

namespace engine::testing {
namespace {

// A covers 100 to 200 on both axes, B the same height from x = 300 to 400, so (150, 150) hits A,
// (350, 150) hits B and (600, 600) hits neither.
class EventSystemTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        system = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        a = MakeImage(canvas->transform(), "A", {100, 100, 100, 100})->entity();
        b = MakeImage(canvas->transform(), "B", {300, 100, 100, 100})->entity();
        a->AddComponent<PressRecorder>();
        b->AddComponent<PressRecorder>();
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Entity* a = nullptr;
    Entity* b = nullptr;
};

TEST_F(EventSystemTest, ClickOnlyOnReleaseOverThePressedEntity) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;  // down at the first point, moves, up at the last
        std::vector<std::string> expect;
    };
    // Up goes to the pressed entity even when the pointer has left it, which is why A gets its up
    // after B:enter. A click also needs the release to be over that entity. In the third case the
    // return to A is made by the release itself, and the log shows no second enter.
    const Case cases[] = {
        {"tap", {{150, 150}, {150, 150}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
        {"press, slide off to B, release there",
         {{150, 150}, {350, 150}, {350, 150}},
         {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}},
        {"slide off and back", {{150, 150}, {600, 600}, {160, 140}},
         {"A:enter", "A:down", "A:exit", "A:up", "A:click"}},
        {"press on nothing, release on A", {{600, 600}, {150, 150}, {150, 150}}, {"A:enter", "A:exit"}},
    };
    for (const Case& c : cases) {
        EventLog::lines.clear();
        TouchDown(c.path.front().x, c.path.front().y);
        // Only the inner points are moves, so a two-point path is a plain press and release.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) TouchMove(c.path[i].x, c.path[i].y);
        TouchUp(c.path.back().x, c.path.back().y);
        EXPECT_EQ(EventLog::lines, c.expect) << c.what;
        Step(30);  // past the double-click time
    }
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentThatHandlesThem) {
    Entity* parent = MakeImage(canvas->transform(), "Parent", {500, 100, 200, 200})->entity();
    parent->AddComponent<ClickRecorder>();
    parent->AddComponent<ClickRecorder>();  // every handler on the target hears it
    Entity* child = MakeImage(parent->transform(), "Child", {10, 10, 50, 50})->entity();
    (void)child;
    // The child has no click handler, so the click climbs to the parent, once for each of its two
    // recorders.
    Tap(520, 120);
    EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"Parent:click", "Parent:click"}));
}

TEST_F(EventSystemTest, QuickSecondTapCountsTwoClicks) {
    Tap(150, 150);
    // No extra frames are stepped between the taps, so this one falls within the double-click
    // time.
    Tap(150, 150);
    EXPECT_EQ(a->GetComponent<PressRecorder>()->lastClickCount, 2);
    Step(30);
    Tap(150, 150);
    EXPECT_EQ(a->GetComponent<PressRecorder>()->lastClickCount, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndDropsOnTheTarget) {
    Entity* dragged = MakeImage(canvas->transform(), "Drag", {100, 400, 100, 100})->entity();
    auto* rec = dragged->AddComponent<DragRecorder>();
    Entity* target = MakeImage(canvas->transform(), "Target", {400, 400, 100, 100})->entity();
    target->AddComponent<DragRecorder>();

    TouchDown(150, 450);
    EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"Drag:potential"}));
    TouchMove(159, 450);  // 9 px: still a press
    EXPECT_FALSE(EventLog::Has("Drag:begin"));
    TouchMove(160, 450);  // 10 px
    EXPECT_TRUE(EventLog::Has("Drag:begin"));
    // The drag starts at the point that crossed the threshold, not at the press position of 150.
    EXPECT_EQ(rec->beginPosition.x, 160);
    TouchMove(450, 450);
    TouchUp(450, 450);
    // Two drags are logged for two moves: the one to 160 begins the drag and also reports it, and
    // the one to 450 is the second. The drop reaches the target before the dragged entity hears
    // the end, so an end handler can rely on the drop having happened.
    EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"Drag:potential", "Drag:begin", "Drag:drag", "Drag:drag",
                                                         "Target:drop", "Drag:end"}));
}

TEST_F(EventSystemTest, DragThresholdScalesWithDensity) {
    Screen::dpi = 192;
    Entity* dragged = MakeImage(canvas->transform(), "Drag", {100, 400, 100, 100})->entity();
    dragged->AddComponent<DragRecorder>();
    TouchDown(150, 450);
    // At 192 dpi a move of 15 pixels is still a press and 20 begins the drag, twice the distance
    // needed in the test before.
    TouchMove(165, 450);
    EXPECT_FALSE(EventLog::Has("Drag:begin"));
    TouchMove(170, 450);
    EXPECT_TRUE(EventLog::Has("Drag:begin"));
}

TEST_F(EventSystemTest, ADragElsewhereGivesUpThePress) {
    // A button-like child inside a draggable list: dragging the list cancels the child's click.
    Entity* list = MakeImage(canvas->transform(), "List", {100, 400, 300, 300})->entity();
    list->AddComponent<DragRecorder>();
    Entity* item = MakeImage(list->transform(), "Item", {10, 10, 100, 100})->entity();
    item->AddComponent<PressRecorder>();
    TouchDown(150, 450);
    TouchMove(180, 450);
    // (180, 450) is still inside the item, which spans 110 to 210 across, so the click is lost to
    // the drag and not to leaving the item. The up still arrives, so a pressed look can be ended.
    TouchUp(180, 450);
    EXPECT_TRUE(EventLog::Has("Item:down"));
    EXPECT_TRUE(EventLog::Has("Item:up"));
    EXPECT_FALSE(EventLog::Has("Item:click"));
    EXPECT_TRUE(EventLog::Has("List:begin"));
}

TEST_F(EventSystemTest, TopmostWinsAcrossCanvasesBySortOrder) {
    Canvas* high = MakeCanvas("High", 10);
    Entity* top = MakeImage(high->transform(), "Top", {100, 100, 100, 100})->entity();
    top->AddComponent<PressRecorder>();
    Canvas* low = MakeCanvas("Low", -5);  // created last, still under
    MakeImage(low->transform(), "Under", {100, 100, 100, 100})->entity()->AddComponent<PressRecorder>();

    Tap(150, 150);
    EXPECT_TRUE(EventLog::Has("Top:click"));
    EXPECT_FALSE(EventLog::Has("A:click"));
    EXPECT_FALSE(EventLog::Has("Under:click"));

    // The hits run from front to back: sort order 10, then the fixture's canvas, then -5.
    auto hits = system->RaycastAll({150, 150});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].entity->name(), "Top");
    EXPECT_EQ(hits[1].entity->name(), "A");
    EXPECT_EQ(hits[2].entity->name(), "Under");

    // Within a canvas the later sibling is on top.
    Entity* cover = MakeImage(canvas->transform(), "Cover", {120, 120, 10, 10})->entity();
    // Top also covers (125, 125), so its canvas is sent below the others first; Cover then
    // competes with A on the same canvas. The new order counts without a frame in between.
    high->sortingOrder = -10;
    EXPECT_EQ(system->RaycastFirst({125, 125}).entity.get(), cover);
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatIsHit) {
    struct Case {
        const char* what;
        bool groupBlocks;
        float groupAlpha;
        bool masked;
        bool hitsFront;
    };
    const Case cases[] = {
        {"plain", true, 1, false, true},
        {"transparent group still blocks", true, 0, false, true},
        {"group not blocking lets through", false, 1, false, false},
        {"outside the mask", true, 1, true, false},
    };
    for (const Case& c : cases) {
        // A reset makes the fixture's system, canvas, a and b stale, so this pass uses only what
        // it creates itself.
        World::Reset();
        EventLog::lines.clear();
        EventSystem* es = MakeEventSystem();
        Canvas* cv = MakeCanvas("Canvas");
        Entity* back = MakeImage(cv->transform(), "Back", {0, 0, 400, 400})->entity();
        RectTransform* holder = MakeBox(cv->transform(), "Holder", {0, 0, 100, 100});
        if (c.masked) holder->entity()->AddComponent<RectMask2D>();
        auto* group = holder->entity()->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.groupBlocks;
        group->alpha = c.groupAlpha;
        Entity* front = MakeImage(holder, "Front", {150, 150, 100, 100})->entity();
        if (!c.masked) MakeBox(holder, "Spacer", {0, 0, 1, 1});
        if (c.masked) front->GetComponent<Image>()->rectTransform()->SetAnchoredPosition({50, 50});
        // The masked point lies outside the holder's 0 to 100 square, where the mask drops Front
        // and Back is hit instead. The unmasked point lies outside the holder too, yet Front can
        // be hit there, since a plain holder does not clip.
        Vector2 p = c.masked ? Vector2(120, 120) : Vector2(200, 200);
        Entity* hit = es->RaycastFirst(p).entity.get();
        EXPECT_EQ(hit, c.hitsFront ? front : back) << c.what;
    }
}

TEST_F(EventSystemTest, RaycastTargetOffAndCanvasWithoutRaycasterAreSkipped) {
    a->GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(system->RaycastFirst({150, 150}).isValid());
    // Sorted above the fixture's canvas but made without a raycaster, so Ghost cannot take the hit
    // from B underneath.
    Canvas* silent = MakeCanvas("Silent", 50, false);
    MakeImage(silent->transform(), "Ghost", {300, 100, 100, 100});
    EXPECT_EQ(system->RaycastFirst({350, 150}).entity.get(), b);
}

TEST_F(EventSystemTest, TouchBlockerStopsEventsButNotPolledInput) {
    Canvas* overlay = MakeCanvas("Overlay", 1000);
    // Full transparency does not stop an image from taking hits, so this one shields A and B under
    // it.
    Image* blocker = MakeImage(overlay->transform(), "Blocker", {0, 0, 1024, 768}, Color::clear());
    blocker->rectTransform()->StretchToParent();

    TouchDown(150, 150);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(system->IsPointerOverGameObject(0));
    EXPECT_TRUE(system->IsPointerOverGameObject());  // the mouse is finger 0
    TouchUp(150, 150);
    EXPECT_TRUE(EventLog::lines.empty());
    EXPECT_TRUE(system->IsPointerOverGameObject(0)) << "still readable in the frame the finger lifts";
    Step();
    EXPECT_FALSE(system->IsPointerOverGameObject(0));

    blocker->entity()->SetActive(false);
    Tap(150, 150);
    EXPECT_TRUE(EventLog::Has("A:click"));
}

TEST_F(EventSystemTest, MouseAndTouchDriveOnePointer) {
    InputInjector::Tap(150, 150);  // the left button, which is also finger 0
    Step(2);
    // The one tap arrives as mouse and as touch; handled as two pointers it would log each event
    // twice.
    EXPECT_EQ(EventLog::Count("A:click"), 1);
    EXPECT_EQ(EventLog::Count("A:down"), 1);
}

TEST_F(EventSystemTest, FingersAreSeparatePointers) {
    InputInjector::TouchBegin(0, 150, 150);
    InputInjector::TouchBegin(1, 350, 150);
    Step();
    EXPECT_TRUE(system->IsPointerOverGameObject(0));
    EXPECT_TRUE(system->IsPointerOverGameObject(1));
    InputInjector::TouchEnd(1, 350, 150);
    Step();
    EXPECT_TRUE(EventLog::Has("B:click"));
    EXPECT_FALSE(EventLog::Has("A:up"));
    TouchUp(150, 150);
    EXPECT_TRUE(EventLog::Has("A:click"));
}

TEST_F(EventSystemTest, CancelledTouchGetsNoClick) {
    TouchDown(150, 150);
    InputInjector::TouchCancel(0);
    Step();
    // The up still comes, so the pressed entity is released, but a cancelled touch does not count
    // as a click.
    EXPECT_TRUE(EventLog::Has("A:up"));
    EXPECT_FALSE(EventLog::Has("A:click"));
}

TEST_F(EventSystemTest, DisabledSystemSendsNothingAndStaysCurrent) {
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), system);
    Tap(150, 150);
    EXPECT_TRUE(EventLog::lines.empty());
    EXPECT_FALSE(system->IsPointerOverGameObject(0));
    system->SetEnabled(true);
    Tap(150, 150);
    EXPECT_TRUE(EventLog::Has("A:click"));

    EventLog::lines.clear();
    Step(30);
    TouchDown(150, 150);
    system->SetEnabled(false);  // mid-press: the press ends as a cancelled one
    // Checked with no frame in between: SetEnabled itself sends the up and the exit, and no click.
    EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:exit"}));
}

// Reports its target for points left of x = 500 and counts its calls. The count is static so that
// it can still be read once a world reset has destroyed the instance; the test that reads it sets
// it to zero first.
class FakeWorldRaycaster : public Behaviour, public IWorldRaycaster {
public:
    void Raycast(Vector2 p, std::vector<WorldRaycastHit>& hits) override {
        ++calls;
        if (target && p.x < 500) hits.push_back({target, sortingOrder, 0, 5.0f, {p.x, p.y, 0}});
    }
    Ref<Entity> target;
    int sortingOrder = 0;
    static inline int calls = 0;
};

TEST_F(EventSystemTest, WorldHitsMergeBelowOverlayCanvases) {
    Entity* thing = Entity::Create("WorldThing");
    thing->AddComponent<ClickRecorder>();
    auto* world = Entity::Create("WorldRaycaster")->AddComponent<FakeWorldRaycaster>();
    world->target = thing;
    EventSystem::AddWorldRaycaster(world);
    Tap(450, 450);
    EXPECT_TRUE(EventLog::Has("WorldThing:click"));
    EventLog::lines.clear();
    Tap(150, 150);  // the overlay canvas's image is above any world entity
    EXPECT_TRUE(EventLog::Has("A:click"));
    EXPECT_FALSE(EventLog::Has("WorldThing:click"));
    EventSystem::RemoveWorldRaycaster(world);
    EXPECT_FALSE(system->RaycastFirst({450, 450}).isValid());
}

TEST_F(EventSystemTest, RaycastersOfAnEarlierRunAreNotReached) {
    // A world reset destroys the raycaster without its OnDisabled; the list must not keep it.
    auto* world = Entity::Create("WorldRaycaster")->AddComponent<FakeWorldRaycaster>();
    EventSystem::AddWorldRaycaster(world);
    World::Reset();
    // Zeroed after the reset, so a call counted from here on can only come through the new system.
    FakeWorldRaycaster::calls = 0;
    EventSystem* next = MakeEventSystem();
    EXPECT_FALSE(next->RaycastFirst({450, 450}).isValid());
    EXPECT_EQ(FakeWorldRaycaster::calls, 0);

    // Only components can be kept by handle; anything else is refused.
    struct Loose : IWorldRaycaster {
        void Raycast(Vector2, std::vector<WorldRaycastHit>&) override { ++FakeWorldRaycaster::calls; }
    } loose;
    LogCapture log;
    EventSystem::AddWorldRaycaster(&loose);
    next->RaycastAll({450, 450});
    EXPECT_EQ(FakeWorldRaycaster::calls, 0);
    EXPECT_TRUE(log.Contains("must be a component"));
}

// Notes the selection at the moment of the click, because checking it after the tap would not show
// which came first.
class Selecting : public Behaviour, public ISelectHandler, public IPointerClickHandler {
public:
    void OnSelect(EventData&) override { EventLog::Add(this, "select"); }
    void OnPointerClick(PointerEventData&) override {
        auto* es = EventSystem::current();
        selectedAtClick = es ? es->currentSelectedGameObject() : nullptr;
        EventLog::Add(this, "click");
    }
    Entity* selectedAtClick = nullptr;
};

TEST_F(EventSystemTest, SelectionIsSetBeforeClickAndClearedByPressingElsewhere) {
    Entity* s = MakeImage(canvas->transform(), "S", {600, 100, 100, 100})->entity();
    auto* sel = s->AddComponent<Selecting>();
    // A selectable entity that selects itself on press, like every widget does.
    struct SelectOnDown : public Behaviour, public IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { EventSystem::current()->SetSelectedGameObject(entity()); }
    };
    s->AddComponent<SelectOnDown>();
    Tap(650, 150);
    EXPECT_EQ(sel->selectedAtClick, s);
    EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"S:select", "S:click"}));
    Tap(900, 700);  // nothing there
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, OverlayCanvasKeptAcrossScenesStaysOnTop) {
    SceneManager::Register("First", [] {});
    SceneManager::Register("Second", [] {
        // Runs on loading, so this canvas is newer than TopCanvas; the sort order of 100 still
        // puts TopCanvas in front.
        Canvas* c = MakeCanvas("SceneCanvas", 0);
        MakeImage(c->transform(), "SceneButton", {0, 0, 1024, 768})->entity()->AddComponent<ClickRecorder>();
    });
    SceneManager::LoadScene("First");
    Entity* keep = Entity::Create("Persistent");
    SceneManager::DontDestroyOnLoad(keep);
    Canvas* top = MakeCanvas("TopCanvas", 100);
    top->transform()->SetParent(keep->transform(), false);
    MakeImage(top->transform(), "TopButton", {0, 0, 200, 200})->entity()->AddComponent<ClickRecorder>();
    // The Second scene creates no event system, so this one has to travel with the kept entity for
    // the taps to be handled.
    MakeEventSystem()->entity()->transform()->SetParent(keep->transform(), false);

    SceneManager::LoadScene("Second");
    Step();
    Tap(100, 100);
    // Outside the 200 x 200 TopButton, so the scene's button underneath gets it.
    Tap(500, 500);
    EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"TopButton:click", "SceneButton:click"}));
}

class ThrowingClick : public Behaviour, public IPointerClickHandler {
public:
    guardtest::Kind kind = guardtest::Kind::Std;
    void OnPointerClick(PointerEventData&) override { guardtest::Raise(kind); }
};

TEST_F(EventSystemTest, AHandlerThatThrowsEndsOnlyItself) {
    guardtest::DeadRef();
    Entity* c = MakeImage(canvas->transform(), "C", {600, 100, 100, 100})->entity();
    // Added before the recorder, so C:click in the log shows that the handler after a throwing one
    // still runs.
    auto* thrower = c->AddComponent<ThrowingClick>();
    c->AddComponent<ClickRecorder>();
    for (const guardtest::Throw& t : guardtest::Throws()) {
        SCOPED_TRACE(t.name);
        thrower->kind = t.kind;
        EventLog::lines.clear();
        LogCapture log;
        Tap(650, 150);
        Tap(150, 150);  // and the next tap elsewhere is handled as ever
        EXPECT_EQ(EventLog::lines, (std::vector<std::string>{"C:click", "A:enter", "A:down", "A:up", "A:click", "A:exit"}));
        guardtest::ExpectOneLineEach(log, 1, "UI event handler on 'C' (", t.message);
    }
}
}  // namespace
}  // namespace engine::testing
