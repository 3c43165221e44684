/*
 * Keeps a list of the enabled canvases, finds which canvas a nested one belongs to, and fits root
 * canvases to the window. OnEnabled and OnDisabled maintain the list, All takes a filtered and
 * sorted copy, and UpdateAll walks that copy. The hierarchy questions climb through ParentCanvas
 * on each call, with nothing cached.
 */
#include "engine/ui/Canvas.h"
#include <algorithm>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> r;
    return r;
}
const ResetEntry reset{"ui.canvases", ResetPhase::Scene, [] { Registry().clear(); }};

// The search starts at the parent's entity, so c itself is not the answer.
Canvas* ParentCanvas(const Canvas* c) {
    Transform* p = c->transform()->parent();
    return p ? p->entity()->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

// With root A, B under it with overrideSorting and C under B without, both C and B give B.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode; }

float Canvas::effectiveScaleFactor() const { return rootCanvas()->scaleFactor; }

void Canvas::OnCreated() {
    Ui::Install();
    if (!rectTransform())
        Log::Warning(Str("Canvas '", name(), "' needs a RectTransform; create it with Entity::Create<RectTransform>"));
}

void Canvas::OnEnabled() {
    auto& r = Registry();
    // Removing this canvas before adding it keeps it from being listed twice; dead references go
    // in the same sweep.
    std::erase_if(r, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    r.emplace_back(this);
    UpdateRect();
}

void Canvas::OnDisabled() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : Registry())
        if (c && c->isActiveAndEnabled()) out.push_back(c.get());
    // The list is in order of enabling, which changes when a canvas is switched off and on;
    // sorting by id undoes that.
    std::sort(out.begin(), out.end(),
              [](const Canvas* a, const Canvas* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

void Canvas::UpdateRect() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (renderMode == RenderMode::WorldSpace) {
        if (!_warnedWorldSpace) Log::Warning(Str("Canvas '", name(), "': world-space canvases are not drawn"));
        _warnedWorldSpace = true;
        return;
    }
    // Handle runs before scaleFactor is read below, so a change it makes counts in this same pass.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    float s = scaleFactor > 0 ? scaleFactor : 1.0f;
    Vector2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    // With both anchors on one point the size delta is the size itself. A 1920x1080 window at
    // scale 2 gives 960x540 units, and the centre pivot placed at (960, 540) puts the bottom left
    // corner at (0, 0).
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / s);
    if (rt->localRotation() != Quaternion::identity()) rt->SetLocalRotation(Quaternion::identity());
    if (rt->localScale() != Vector3(s, s, s)) rt->SetLocalScale({s, s, s});
    Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0);
    if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::UpdateAll() {
    for (Canvas* c : All())
        if (c->isRootCanvas()) c->UpdateRect();
}

}  // namespace engine
