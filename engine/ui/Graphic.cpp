/*
 * Gives a UI element its default quad, its hit test and its drawn colour. A cross-fade stores only
 * its two end colours, a start time, a duration and which clock it runs on; tint() works the
 * colour out from that clock whenever it is asked, so nothing here has to run each frame. Raycast
 * takes the screen point into the rect's local space before HitTest sees it.
 */
#include "engine/ui/Graphic.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return entity()->GetComponentInParent<Canvas>(); }

float Graphic::canvasScale() const {
    Canvas* c = canvas();
    return c ? c->effectiveScaleFactor() : 1.0f;
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    if (RectTransform* rt = rectTransform()) mesh.AddQuad(rt->rect(), {0, 0, 1, 1}, vertexColor());
}

bool Graphic::HitTest(Vector2) const { return true; }

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(rt, screenPoint, local)) return false;
    Rect r = rt->rect();
    if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) return false;
    return HitTest(local);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color now = tint();
    // Starting from the tint of this moment lets a new fade take over a running one without a
    // jump.
    _fadeFrom = now;
    _fadeTo = useAlpha ? target : Color(target.r, target.g, target.b, now.a);
    _fadeUnscaled = ignoreTimeScale;
    _fadeStart = ignoreTimeScale ? Time::unscaledTimeD : Time::timeD;
    _fadeDuration = duration;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The present red, green and blue become both ends of the new fade, so a colour fade still
    // running stops where it is.
    Color now = tint();
    CrossFadeColor(Color(now.r, now.g, now.b, alpha), duration, ignoreTimeScale, true);
}

Color Graphic::tint() const {
    // A duration of zero or less shows the target at once and never reaches the division below.
    if (_fadeDuration <= 0) return _fadeTo;
    double now = _fadeUnscaled ? Time::unscaledTimeD : Time::timeD;
    float t = static_cast<float>((now - _fadeStart) / _fadeDuration);
    return Color::Lerp(_fadeFrom, _fadeTo, t);
}

Color32 Graphic::vertexColor() const { return Color32(color * tint()); }

const Material& Graphic::materialForRendering() const { return material ? *material : *defaultMaterial(); }

const MaterialPtr& Graphic::defaultMaterial() {
    static MaterialPtr m = [] {
        auto mat = std::make_shared<Material>("UI/Default");
        mat->name = "Default UI Material";
        return mat;
    }();
    return m;
}

}  // namespace engine
