/*
 * Shows one page of a scrolling content rect at a time by moving the content along a single axis.
 * Dragging sets the position directly and tracks a smoothed velocity; releasing picks a page and
 * hands it to GoToPage, which either jumps there or starts a snap that the late frame step
 * advances. Page targets are measured from the current transforms, so the layout is rebuilt before
 * a snap target is taken.
 */
#include "engine/ui/PageScrollView.h"
#include <cmath>
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectUtil.h"

namespace engine {
namespace {

float EaseOutCubic(float t) {
    // Clamped so that a frame running past the end of the snap lands on the target instead of
    // overshooting. Halfway through, the result is already 1 - 0.125 = 0.875.
    float u = 1 - Mathf::Clamp01(t);
    return 1 - u * u * u;
}

}  // namespace

RectTransform* PageScrollView::viewRect() const {
    return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

int PageScrollView::pageCount() const {
    if (!content) return 0;
    int n = 0;
    for (Transform* t : content->children())
        if (t->entity()->activeSelf() && dynamic_cast<RectTransform*>(t)) ++n;
    return n;
}

RectTransform* PageScrollView::Page(int index) const {
    if (!content) return nullptr;
    int n = 0;
    for (Transform* t : content->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !t->entity()->activeSelf()) continue;
        if (n++ == index) return rt;
    }
    return nullptr;
}

float PageScrollView::pageSize() const {
    RectTransform* v = viewRect();
    return v ? v->rect().size()[axis()] : 0;
}

float PageScrollView::TargetFor(int index) const {
    RectTransform* v = viewRect();
    RectTransform* page = Page(index);
    if (!v || !page || !content) return content ? content->anchoredPosition()[axis()] : 0;
    Vector3 centreWorld = page->TransformPoint(Vector3(page->rect().center()));
    Vector3 inView = v->InverseTransformPoint(centreWorld);
    // How far the page centre is from the view centre, in view units. The target does not depend
    // on where the content is now: with unit scale, a page centre at 300 with content at 0 gives
    // -300, and after scrolling to -100 it is at 200 and gives -100 - 200 = -300 again.
    float delta = v->rect().center()[axis()] - inView[axis()];
    // The content moves in its parent's space; scale the view-space distance into it.
    Vector3 a = v->TransformVector(axis() == 0 ? Vector3::right() : Vector3::up());
    Transform* cp = content->parent();
    Vector3 inParent = cp ? cp->InverseTransformVector(a) : a;
    float k = inParent[axis()] != 0 ? inParent[axis()] : 1.0f;
    return content->anchoredPosition()[axis()] + delta * k;
}

void PageScrollView::SetContentAxis(float v) {
    if (!content) return;
    Vector2 p = content->anchoredPosition();
    p[axis()] = v;
    content->SetAnchoredPosition(p);
}

void PageScrollView::GoToPage(int index, bool animate) {
    int n = pageCount();
    if (n == 0 || !content) return;
    index = Mathf::Clamp(index, 0, n - 1);
    // Page positions may be stale if pages were just added, removed or resized, and the target is
    // computed from them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content.get());
    float target = TargetFor(index);
    bool changed = index != _page;
    _page = index;
    if (animate && snapDuration > 0) {
        _snapping = true;
        _snapFrom = content->anchoredPosition()[axis()];
        _snapTo = target;
        _snapTime = 0;
    } else {
        _snapping = false;
        SetContentAxis(target);
    }
    // Raised last, when currentPage() and the snap state are already updated, so a handler may
    // call GoToPage itself.
    if (changed) onPageChanged.Raise(index);
}

void PageScrollView::OnFirstFrame() {
    int n = pageCount();
    if (n == 0) return;
    // Sets the starting page directly, without a snap and without raising onPageChanged.
    _page = Mathf::Clamp(startPage, 0, n - 1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content.get());
    SetContentAxis(TargetFor(_page));
}

void PageScrollView::OnLateFrame() {
    if (!_snapping || !content) return;
    _snapTime += Time::unscaledDeltaTime;
    float t = snapDuration > 0 ? _snapTime / snapDuration : 1;
    SetContentAxis(Mathf::LerpUnclamped(_snapFrom, _snapTo, EaseOutCubic(t)));
    if (t >= 1) _snapping = false;
}

void PageScrollView::OnInitializePotentialDrag(PointerEventData&) { _velocity = 0; }

void PageScrollView::OnBeginDrag(PointerEventData& e) {
    if (!content || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(viewRect(), e.position, local)) return;
    _dragging = true;
    // Grabbing the content stops a running snap; otherwise the late frame step would keep
    // overwriting the dragged position.
    _snapping = false;
    // Measured in the viewport's space, which stays put while the content moves under the pointer.
    _dragStartLocal = _lastLocal = local[axis()];
    _contentStart = content->anchoredPosition()[axis()];
    _velocity = 0;
}

void PageScrollView::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(viewRect(), e.position, local)) return;
    float p = _contentStart + (local[axis()] - _dragStartLocal);
    // Past the first or last page the content follows at half speed.
    float firstTarget = TargetFor(0), lastTarget = TargetFor(pageCount() - 1);
    // Later pages can have lower targets (laid out to the right) or higher ones (stacked
    // downwards), so the limits are sorted. With a maximum of 0, a drag to 40 shows the content at
    // 20.
    float maxPos = std::max(firstTarget, lastTarget), minPos = std::min(firstTarget, lastTarget);
    if (p > maxPos) p = maxPos + (p - maxPos) * 0.5f;
    if (p < minPos) p = minPos + (p - minPos) * 0.5f;
    float dt = Time::unscaledDeltaTime;
    // Weights the newest frame at 0.6 to smooth out jitter: from rest, 10 units in 0.02 s is 500
    // per second and gives 300. A zero time step keeps the old value.
    if (dt > 0) _velocity = Mathf::Lerp(_velocity, (local[axis()] - _lastLocal) / dt, 0.6f);
    _lastLocal = local[axis()];
    SetContentAxis(p);
}

void PageScrollView::OnEndDrag(PointerEventData& e) {
    if (!_dragging) return;
    _dragging = false;
    Vector2 local;
    float moved = _lastLocal - _dragStartLocal;
    if (RectUtil::ScreenToLocal(viewRect(), e.position, local)) moved = local[axis()] - _dragStartLocal;
    float size = pageSize();
    // Which way the content moves to bring later pages in, from where the pages are.
    int n = pageCount();
    // Only the sign matters. With targets 0, -300 and -600 and page 1 current, it is -600, so a
    // drag of -80 on a 300 wide page passes the 60 threshold and turns to page 2. A single page
    // gives 0 and never turns.
    float forward = TargetFor(std::min(_page + 1, n - 1)) - TargetFor(std::max(_page - 1, 0));
    int next = _page;
    bool far = size > 0 && std::fabs(moved) > swipeThreshold * size;
    bool fling = std::fabs(_velocity) > flingVelocity;
    if ((far || fling) && forward != 0) {
        // Distance outranks speed when both qualify, so a long drag keeps its direction despite a
        // small flick back at the end.
        float d = far ? moved : _velocity;
        next = _page + (d * forward > 0 ? 1 : -1);
    }
    // Turning past either end is clamped to the current page, which then just snaps back.
    GoToPage(next);
}

}  // namespace engine
