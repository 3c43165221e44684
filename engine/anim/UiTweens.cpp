/*
 * Makes tweens of UI, material and camera values by wrapping each object's accessors in a getter
 * and a setter for To. Most go through ToOn, which holds the object by a weak handle, sets it as
 * the tween's target and supplies the alive test. MaterialFloat and OrthoSize do the same by hand,
 * because their objects are held differently. Values are read and written on the live object, so
 * two tweens of the same property overwrite each other and the one updated later in the frame
 * shows.
 */
#include "engine/anim/UiTweens.h"
#include <memory>
#include "engine/core/Ref.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::Tweens {
namespace {

// A tween whose getter and setter reach obj through a weak handle, keyed to the object.
template <class T, class Obj, class G, class S>
TweenPtr ToOn(Obj* obj, G get, S set, T endValue, float duration) {
    // Captured by copy in the getter, the setter and the alive test, so the tween does not depend
    // on the caller's pointer staying valid.
    Ref<Obj> h(obj);
    // Neither lambda checks the handle before using it. They rely on the alive test being asked
    // first, as ValueTween::DoFrom does before it reads the getter; code that calls them directly
    // must do the same.
    auto tween = To<T>([h, get] { return get(*h); }, [h, set](T v) { set(*h, v); }, endValue, duration);
    // To has already registered the tween, but it is not advanced before a later update, so the
    // target and the alive test are in place by then. The target is the raw address, which is what
    // TweenKey compares.
    return tween->SetTarget(obj)->SetAlive([h] { return static_cast<bool>(h); });
}

// These replace one axis and keep the other, for the single-axis tweens below.
Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }

}  // namespace

TweenPtr AnchorPos(RectTransform* rt, Vector2 endValue, float duration) {
    return ToOn<Vector2>(rt, [](RectTransform& r) { return r.anchoredPosition(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, endValue, duration);
}

TweenPtr AnchorPosX(RectTransform* rt, float endValue, float duration) {
    // The setter reads the position again at each write and replaces only x, so an AnchorPosY
    // tween or other code can move y meanwhile. At (5, 7), writing 20 gives (20, 7).
    return ToOn<float>(rt, [](RectTransform& r) { return r.anchoredPosition().x; },
                       [](RectTransform& r, float v) { r.SetAnchoredPosition(WithX(r.anchoredPosition(), v)); },
                       endValue, duration);
}

// The counterpart for y: at (5, 7), writing 20 gives (5, 20). Run beside AnchorPosX it lets each
// axis have its own duration.
TweenPtr AnchorPosY(RectTransform* rt, float endValue, float duration) {
    return ToOn<float>(rt, [](RectTransform& r) { return r.anchoredPosition().y; },
                       [](RectTransform& r, float v) { r.SetAnchoredPosition(WithY(r.anchoredPosition(), v)); },
                       endValue, duration);
}

// Moves only the lower anchor corner; moving the whole anchor rectangle takes an AnchorMax tween
// beside it.
TweenPtr AnchorMin(RectTransform* rt, Vector2 endValue, float duration) {
    return ToOn<Vector2>(rt, [](RectTransform& r) { return r.anchorMin(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); }, endValue, duration);
}

TweenPtr AnchorMax(RectTransform* rt, Vector2 endValue, float duration) {
    return ToOn<Vector2>(rt, [](RectTransform& r) { return r.anchorMax(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); }, endValue, duration);
}

TweenPtr SizeDelta(RectTransform* rt, Vector2 endValue, float duration) {
    return ToOn<Vector2>(rt, [](RectTransform& r) { return r.sizeDelta(); },
                         [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, endValue, duration);
}

// Writes all four channels, so beside a Fade of the same graphic the two compete for alpha.
TweenPtr ColorTo(Graphic* g, Color endValue, float duration) {
    return ToOn<Color>(g, [](Graphic& x) { return x.color; }, [](Graphic& x, Color c) { x.color = c; }, endValue,
                       duration);
}

// Touches only alpha, so red, green and blue set by other code during the fade are kept.
TweenPtr Fade(Graphic* g, float endValue, float duration) {
    return ToOn<float>(g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float a) { x.color.a = a; }, endValue,
                       duration);
}

TweenPtr Fade(CanvasGroup* group, float endValue, float duration) {
    return ToOn<float>(group, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; },
                       endValue, duration);
}

// Drives both axes at once. To leave one axis to the user or to another tween, use the single-axis
// versions below.
TweenPtr NormalizedPos(ScrollRect* scroll, Vector2 endValue, float duration) {
    return ToOn<Vector2>(scroll, [](ScrollRect& s) { return s.normalizedPosition(); },
                         [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, endValue, duration);
}

TweenPtr HorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration) {
    return ToOn<float>(scroll, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
                       [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, endValue, duration);
}

TweenPtr VerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration) {
    return ToOn<float>(scroll, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
                       [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, endValue, duration);
}

TweenPtr MaterialFloat(const MaterialPtr& material, const std::string& property, float endValue, float duration) {
    // Materials are shared pointers, so a weak_ptr takes the place of Ref. The tween does not keep
    // the material loaded, and a null material gives an expired pointer, which the alive test
    // reports as dead.
    std::weak_ptr<Material> weak = material;
    // The property name is copied into both lambdas because the caller's string may be gone by the
    // time they run.
    auto tween = To<float>(
        [weak, property] {
            auto m = weak.lock();
            // The zero only fills in for a material that has gone; the setter then writes nothing.
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](float v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        endValue, duration);
    return tween->SetTarget(material.get())->SetAlive([weak] { return !weak.expired(); });
}

TweenPtr OrthoSize(Camera* camera, float endValue, float duration) {
    // Held as the Behaviour it is, so the anim module needs only the camera's header, not the
    // scene renderer's library; the pointer is read only while the handle says it is alive.
    Ref<Behaviour> h(camera);
    // The handle must be tested before each use of the raw pointer, since the pointer alone cannot
    // tell that the camera was destroyed.
    auto tween = To<float>([h, camera] { return h ? camera->orthographicSize : 0.0f; },
                           [h, camera](float v) {
                               if (h) camera->orthographicSize = v;
                           },
                           endValue, duration);
    return tween->SetTarget(camera)->SetAlive([h] { return static_cast<bool>(h); });
}

}  // namespace engine::Tweens
