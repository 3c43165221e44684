/*
 * Turns touches and mouse wheel movement into UI events. Process keeps one PointerEventData per
 * finger in _pointers, raycasts it against canvases and world raycasters, and hands it to
 * PointerProcessor for press, release, hover and drag. A finished pointer stays readable in
 * _lifted until the next Process, and its click history waits in _clicks for that finger's next
 * press. All instances share the lists of systems and world raycasters, which a scene reset
 * empties. ProcessCurrent runs just the front system of that list, and only while it is enabled.
 */
#include "engine/ui/EventSystem.h"
#include <algorithm>
#include <set>
#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerProcessor.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> s;
    return s;
}

// Held by handle: a raycaster destroyed without its OnDisabled (a world reset) reads as gone.
std::vector<Ref<Component>>& WorldRaycasters() {
    static std::vector<Ref<Component>> r;
    return r;
}

const ResetEntry reset{"ui.event-systems", ResetPhase::Scene, [] {
    Systems().clear();
    WorldRaycasters().clear();
}};

}  // namespace

// Drops dead handles first, then returns the earliest created system still in the list. A disabled
// system keeps its place, so the ones behind it do not take over.
EventSystem* EventSystem::current() {
    auto& s = Systems();
    std::erase_if(s, [](const Ref<EventSystem>& e) { return !e; });
    return s.empty() ? nullptr : s.front().get();
}

void EventSystem::OnCreated() {
    Ui::Install();
    Systems().emplace_back(this);
}

void EventSystem::OnDestroyed() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
}

void EventSystem::OnDisabled() {
    // Nothing may be left half-pressed or hovered while nothing is processed: every pointer ends
    // as if its finger were cancelled.
    auto pointers = std::move(_pointers);
    // The pointers were moved to a local map first, so handlers run by the releases below find
    // none in this system. A moved-from map has no guaranteed content, hence the clear.
    _pointers.clear();
    for (auto& [id, d] : pointers) PointerProcessor::Release(d, true);
    // Cleared after the releases, so no click history survives into the time the system is enabled
    // again.
    _lifted.clear();
    _clicks.clear();
}

float EventSystem::dragThresholdPixels() const {
    // A screen that reports no dpi counts as the reference, which leaves the threshold unscaled;
    // at twice ReferenceDpi a threshold of 10 becomes 20 pixels.
    float dpi = Screen::dpi > 0 ? Screen::dpi : ReferenceDpi;
    return static_cast<float>(pixelDragThreshold) * dpi / ReferenceDpi;
}

void EventSystem::SetSelectedGameObject(Entity* e) {
    // Refuses a call made from inside an OnDeselect or OnSelect handler, which would otherwise
    // change _selected halfway through the switch below.
    if (_selecting) {
        Log::Error("Selecting an object while another selection is being made is not allowed");
        return;
    }
    if (_selected.get() == e) return;
    _selecting = true;
    EventData data;
    // During OnDeselect the old entity is still the selected one; during OnSelect the new one is.
    // Execute ignores null, so selecting nothing or starting from nothing needs no extra test.
    EventDispatch::Execute(_selected.get(), data, &IDeselectHandler::OnDeselect);
    _selected = e;
    EventDispatch::Execute(e, data, &ISelectHandler::OnSelect);
    _selecting = false;
}

void EventSystem::AddWorldRaycaster(IWorldRaycaster* r) {
    if (!r) return;
    // The list holds component handles, which is how a destroyed raycaster is noticed, so the
    // interface must sit on a component.
    auto* c = dynamic_cast<Component*>(r);
    if (!c) {
        Log::Error("A world raycaster must be a component");
        return;
    }
    auto& v = WorldRaycasters();
    std::erase_if(v, [](const Ref<Component>& x) { return !x; });
    // Adding the same raycaster twice keeps one entry; a second would double its hits.
    if (std::find(v.begin(), v.end(), c) == v.end()) v.emplace_back(c);
}

void EventSystem::RemoveWorldRaycaster(IWorldRaycaster* r) {
    auto* c = dynamic_cast<Component*>(r);
    std::erase_if(WorldRaycasters(), [c](const Ref<Component>& x) { return !x || x.get() == c; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
    std::vector<RaycastResult> out;
    CanvasRaycaster::RaycastAll(p, out);
    // Loops over a copy, so a raycaster may add or remove raycasters during its Raycast without
    // upsetting the loop. One destroyed meanwhile gives a null cast and is skipped.
    auto raycasters = WorldRaycasters();
    for (const Ref<Component>& owner : raycasters) {
        auto* r = dynamic_cast<IWorldRaycaster*>(owner.get());
        if (!r) continue;
        std::vector<WorldRaycastHit> hits;
        Guard("world raycaster", owner.get(), [&] { r->Raycast(p, hits); });
        for (const WorldRaycastHit& h : hits) {
            if (!h.entity) continue;
            RaycastResult res;
            res.entity = h.entity;
            res.source = RaycastResult::Source::World;
            res.sortingOrder = h.sortingOrder;
            res.depth = h.depth;
            res.distance = h.distance;
            res.screenPosition = p;
            res.worldPosition = h.worldPosition;
            out.push_back(std::move(res));
        }
    }
    // Hits of which neither is above the other keep the order they were gathered in, canvas hits
    // before world hits.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.IsAbove(b); });
    return out;
}

RaycastResult EventSystem::RaycastFirst(Vector2 p) const {
    auto all = RaycastAll(p);
    return all.empty() ? RaycastResult{} : all.front();
}

const PointerEventData* EventSystem::GetPointerData(int id) const {
    // Negative ids, as used for a mouse, read finger 0.
    if (id < 0) id = 0;
    if (auto it = _pointers.find(id); it != _pointers.end()) return &it->second;
    // Lets callers still ask about a finger in the frame it lifted.
    if (auto it = _lifted.find(id); it != _lifted.end()) return &it->second;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* d = GetPointerData(id);
    return d && d->pointerCurrentRaycast.isValid();
}

void EventSystem::Release(PointerEventData& d, bool canceled) {
    PointerProcessor::Release(d, canceled);
    // Stored after the processor has finished with the release, so the next press starts from the
    // updated click data.
    _clicks[d.pointerId] = {d.lastPress, d.clickTime, d.clickCount};
}

void EventSystem::Process() {
    _lifted.clear();
    std::set<int> seen;
    float threshold = dragThresholdPixels();
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId < 0) continue;
        seen.insert(t.fingerId);
        bool began = t.phase == TouchPhase::Began;
        bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        auto it = _pointers.find(t.fingerId);
        if (it != _pointers.end() && began) {
            // A new press on a finger we never saw lift: close the old one first.
            Release(it->second, true);
            _pointers.erase(it);
            it = _pointers.end();
        }
        if (it == _pointers.end()) {
            // A finger already down when this system first sees it, for example after being
            // disabled, is ignored until it presses again.
            if (!began) continue;
            it = _pointers.emplace(t.fingerId, PointerEventData{}).first;
            it->second.pointerId = t.fingerId;
            it->second.position = t.position;
            // New pointer data starts empty; without this copy each press would forget the click
            // before it.
            if (auto m = _clicks.find(t.fingerId); m != _clicks.end()) {
                it->second.lastPress = m->second.lastPress;
                it->second.clickTime = m->second.clickTime;
                it->second.clickCount = m->second.clickCount;
            }
        }
        PointerEventData& d = it->second;
        // Must come before the position is overwritten: moving from (100, 50) to (104, 50) gives
        // (4, 0). A new press has no earlier position, so its delta is zero.
        d.delta = began ? Vector2() : t.position - d.position;
        d.position = t.position;
        d.scrollDelta = {};
        d.button = PointerEventData::InputButton::Left;
        // Refreshed before any event goes out, so press, release and hover all work with what is
        // under the finger now.
        d.pointerCurrentRaycast = RaycastFirst(d.position);
        if (began) PointerProcessor::Press(*this, d);
        if (lifted) {
            Release(d, t.phase == TouchPhase::Canceled);
            // Copied before the erase, because d refers to the entry inside _pointers.
            _lifted[t.fingerId] = d;
            _pointers.erase(it);
            continue;
        }
        // A finger that lifted has left the loop body above, so hover and drag run just for those
        // still down.
        PointerProcessor::EnterExit(d, d.pointerCurrentRaycast.entity.get());
        PointerProcessor::Drag(d, threshold);
    }
    // Fingers that vanished without a lift (input was reset) end as cancelled.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, true);
        _lifted[it->first] = it->second;
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = _pointers.erase(it);
    }

    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        // Scrolling uses temporary data with id -1 that never enters _pointers, so it leaves the
        // fingers' press and hover state alone. With nothing under the mouse the entity is null
        // and no handler is called.
        PointerEventData d;
        d.pointerId = -1;
        Vector3 mp = Input::mousePosition();
        d.position = {mp.x, mp.y};
        d.scrollDelta = scroll;
        d.pointerCurrentRaycast = RaycastFirst(d.position);
        EventDispatch::ExecuteHierarchy(d.pointerCurrentRaycast.entity.get(), d, &IScrollHandler::OnScroll);
    }
}

void EventSystem::ProcessCurrent() {
    EventSystem* es = current();
    if (es && es->isActiveAndEnabled()) es->Process();
}

}  // namespace engine
