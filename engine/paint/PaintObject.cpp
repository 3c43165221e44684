#include "engine/paint/PaintObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintManager.h"

namespace engine {
namespace {

dab::Blend BlendOf(PaintMode m) { return m == PaintMode::Additive ? dab::Blend::Additive : dab::Blend::Normal; }

// A brush texture's reach measured once per texture version.
float ReachOf(const Texture2D& t) {
    static const Texture2D* last = nullptr;
    static uint64_t version = 0;
    static float reach = 0;
    if (&t != last || t.contentVersion() != version) {
        last = &t;
        version = t.contentVersion();
        reach = dab::ShapeReach({t.RawPixels(), t.width(), t.height()});
    }
    return reach;
}

}  // namespace

void PaintObject::Dab(Vector2 texel) {
    PaintLayer* layer = _owner->layer();
    if (!layer) return;
    const Brush& b = _owner->brush();
    const TexturePtr& tex = b.texture ? b.texture : DefaultBrushTexture();
    dab::Params p;
    p.cx = texel.x;
    p.cy = texel.y;
    p.radius = _owner->SizeToTexels(b.size);
    p.color = Color32(b.color);
    p.blend = BlendOf(b.mode);
    p.reach = ReachOf(*tex);
    dab::Pattern pattern;
    const BrushToolSettings& tool = _owner->tools().brushTool;
    if (tool.usePattern && tool.patternTexture && tool.patternTexture->width() > 0) {
        const Texture2D& pt = *tool.patternTexture;
        pattern = {pt.RawPixels(), pt.width(), pt.height(), std::max(1e-3f, tool.patternScale.x),
                   std::max(1e-3f, tool.patternScale.y)};
        p.pattern = &pattern;
    }
    layer->Stamp({std::as_const(*tex).RawPixels(), tex->width(), tex->height()}, p);
}

void PaintObject::StrokeTo(Vector2 texel) {
    const float step = std::max(1.0f, spacing * _owner->SizeToTexels(_owner->brush().size));
    const float dx = texel.x - _last.x, dy = texel.y - _last.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) return;
    // Dabs every `step` along the way, counting on from the last dab of the stroke.
    float at = step - _carry;
    while (at <= len) {
        Dab({_last.x + dx * at / len, _last.y + dy * at / len});
        at += step;
    }
    _carry = len - (at - step);
    _last = texel;
}

void PaintObject::Press(Vector2 screen, int finger, float) {
    Vector2 texel;
    if (!_owner->ScreenToTexel(screen, texel)) return;
    if (_down) Release(_finger);
    _down = true;
    _finger = finger;
    _last = texel;
    _carry = 0;
    Dab(texel);
}

void PaintObject::Hold(Vector2 screen, int finger, float pressure) {
    if (!_down) return Press(screen, finger, pressure);
    if (finger != _finger) return;
    Vector2 texel;
    if (_owner->ScreenToTexel(screen, texel)) StrokeTo(texel);
}

void PaintObject::Release(int finger) {
    if (!_down || finger != _finger) return;
    _down = false;
    if (PaintLayer* l = _owner->layer()) l->undo().Commit();
}

void PaintObject::FinishPainting() {
    if (_down) Release(_finger);
}

void PaintObject::DrawPoint(Vector2 screen, float pressure, int finger) {
    Press(screen, finger, pressure);
    Render();
    Release(finger);
}

void PaintObject::DrawPointTexel(Vector2 texel, float) {
    if (_down) Release(_finger);
    Dab(texel);
    if (PaintLayer* l = _owner->layer()) l->undo().Commit();
}

void PaintInput::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // After the frame's routines and late hooks, before the cameras draw: a stroke shows in the
    // frame the pointer moved.
    World::AddSystem(Phase::Render, [] { Feed(); }, INT_MIN / 2);
}

void PaintInput::Feed() {
    const bool touching = enabled && Input::touchCount() > 0;
    const Touch t = touching ? Input::GetTouch(0) : Touch{};
    for (PaintManager* pm : PaintManager::All()) {
        PaintObject& o = pm->paintObject();
        if (!enabled || !o.processInput) continue;
        if (!touching) {
            if (o.painting()) o.FinishPainting();
            continue;
        }
        switch (t.phase) {
            case TouchPhase::Began:
                o.Press(t.position, t.fingerId);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                o.Hold(t.position, t.fingerId);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (o.painting()) {
                    o.Hold(t.position, t.fingerId);
                    o.Release(t.fingerId);
                }
                break;
        }
    }
}

}  // namespace engine
