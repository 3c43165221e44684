/*
 * Turns pointer positions into evenly spaced dabs on the manager's layer and closes each stroke
 * with an undo commit. Press sets the first dab, Hold walks to each new position through StrokeTo,
 * and Release commits. Between moves `_last` keeps the position and `_carry` the distance since
 * the last dab. Feed drives the same methods from the first touch, so input and calls by hand
 * share one stroke state per object.
 */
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

// Both modes lay each dab over what is there. Adding the colour instead would leave a pattern
// invisible on a part that starts white, which is where the coloring pages use it.
dab::Blend BlendOf(PaintMode) { return dab::Blend::Normal; }

}  // namespace

// Leaves the commit to its callers, so that a whole stroke can become one undo state.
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
    // Declared outside the `if` because `p` keeps a pointer to it until Stamp has run.
    dab::Pattern pattern;
    const BrushToolSettings& tool = _owner->tools().brushTool;
    if (tool.usePattern && tool.patternTexture && tool.patternTexture->width() > 0) {
        const Texture2D& pt = *tool.patternTexture;
        pattern = {pt.RawPixels(), pt.width(), pt.height(), std::max(1e-3f, tool.patternScale.x),
                   std::max(1e-3f, tool.patternScale.y)};
        p.pattern = &pattern;
    }
    layer->Stamp({std::as_const(*tex).RawPixels(), tex->width(), tex->height()}, dab::MeasureTexture(*tex).info, p);
}

void PaintObject::StrokeTo(Vector2 texel) {
    PaintLayer* layer = _owner->layer();
    if (!layer || !std::isfinite(texel.x) || !std::isfinite(texel.y)) return;
    const double radius = _owner->SizeToTexels(_owner->brush().size);
    // At least one texel, since a step of zero would never advance the dab loop below.
    const double step = std::max(1.0, double(spacing) * radius);
    const double dx = double(texel.x) - _last.x, dy = double(texel.y) - _last.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) return;
    // Dabs sit every `step` along the stroke, counting on from its last dab. Only the part of
    // the segment within a radius of the layer can paint, so a pointer far off the object
    // walks no further than that.
    double t0 = 0, t1 = len;
    const double lo[2] = {-radius - 1, -radius - 1}, hi[2] = {layer->width() + radius + 1, layer->height() + radius + 1};
    const double from[2] = {_last.x, _last.y}, d[2] = {dx / len, dy / len};
    for (int k = 0; k < 2; ++k) {
        if (std::abs(d[k]) < 1e-12) {
            // A segment parallel to this axis never crosses its bounds; if it starts outside them,
            // t1 = -1 empties the range.
            if (from[k] < lo[k] || from[k] > hi[k]) t1 = -1;
            continue;
        }
        // Clips the segment to the layer grown by the radius plus one. Moving right from x = -1000
        // with radius 20 and width 256, the bounds -21 and 277 give t from 979 to 1277.
        double a = (lo[k] - from[k]) / d[k], b = (hi[k] - from[k]) / d[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a), t1 = std::min(t1, b);
    }
    // With step 10, carry 4 and length 25, dabs fall at 6 and 16 and the new carry is 9.
    const double first = step - _carry;
    if (first <= len) {
        if (t0 <= t1) {
            double at = first;
            // Skips whole steps, so clipping does not shift the spacing. It also handles a carry
            // longer than a step that has since shrunk: step 5 and carry 9 give first = -4, which
            // moves up to 1.
            if (at < t0) at += std::ceil((t0 - at) / step) * step;
            for (; at <= t1; at += step) Dab({float(_last.x + dx * at / len), float(_last.y + dy * at / len)});
        }
        // Counted even when no dab touched the layer, so the spacing runs on unbroken when the
        // pointer returns.
        const double last = first + std::floor((len - first) / step) * step;
        _carry = float(len - last);
    } else {
        _carry = float(_carry + len);
    }
    _last = texel;
}

void PaintObject::Press(Vector2 screen, int finger, float) {
    Vector2 texel;
    if (!_owner->ScreenToTexel(screen, texel)) return;
    // A stroke still open is committed first, so two presses never merge into one.
    if (_down) Release(_finger);
    _down = true;
    _fed = false;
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
    // For strokes driven by Feed, draws up to the current touch position before closing, so a
    // finish called between feeds loses no movement. If the position is unchanged, StrokeTo adds
    // nothing.
    if (_fed && Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        Vector2 texel;
        if (t.fingerId == _finger && _owner->ScreenToTexel(t.position, texel)) StrokeTo(texel);
    }
    _down = false;
    if (PaintLayer* l = _owner->layer()) l->undo().Commit();
}

void PaintObject::FinishPainting() {
    if (_down) Release(_finger);
}

void PaintObject::DrawPoint(Vector2 screen, float pressure, int finger) {
    // A successful Press clears `_fed`, so the Release below does not draw a line from this point
    // to a live touch.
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
            // Ends a stroke whose touch vanished without an Ended or Canceled phase.
            if (o.painting()) o.FinishPainting();
            continue;
        }
        switch (t.phase) {
            case TouchPhase::Began:
                o.Press(t.position, t.fingerId);
                // Must follow Press, which clears the flag.
                o._fed = o.painting();
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!o.painting()) {
                    // A touch that began off the object's plane, or before input was switched on,
                    // starts its stroke here.
                    o.Press(t.position, t.fingerId);
                    o._fed = o.painting();
                } else {
                    o.Hold(t.position, t.fingerId);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (o.painting()) {
                    // Draws to the lift position before Release commits; both ignore a finger
                    // other than the stroke's own.
                    o.Hold(t.position, t.fingerId);
                    o.Release(t.fingerId);
                }
                break;
        }
    }
}

}  // namespace engine
