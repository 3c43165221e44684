#include "engine/anim/TransformTweens.h"
#include <memory>
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {
namespace {

using Handle = Ref<Transform>;

// Keys the tween to the transform and ties its life to the handle.
TweenPtr Bind(TweenPtr tween, Transform* t) {
    Handle h(t);
    return tween->SetTarget(t)->SetAlive([h] { return static_cast<bool>(h); });
}

template <class T, class G, class S>
TweenPtr ToOn(Transform* t, G get, S set, T endValue, float duration) {
    Handle h(t);
    auto tween = To<T>([h, get] { return get(*h); }, [h, set](T v) { set(*h, v); }, endValue, duration);
    return Bind(tween, t);
}

Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }

TweenPtr RotateOn(Transform* t, Vector3 endValue, float duration, RotateMode mode, bool local) {
    if (mode == RotateMode::FastBeyond360) {
        // The angles themselves are tweened: euler values read back in 0..360, but the start is
        // read only once, so the way to an end past 360 is kept.
        if (local)
            return ToOn<Vector3>(t, [](Transform& x) { return x.localEulerAngles(); },
                                 [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); }, endValue, duration);
        return ToOn<Vector3>(t, [](Transform& x) { return x.eulerAngles(); },
                             [](Transform& x, Vector3 v) { x.SetEulerAngles(v); }, endValue, duration);
    }
    Quaternion end = Quaternion::Euler(endValue);
    if (local)
        return ToOn<Quaternion>(t, [](Transform& x) { return x.localRotation(); },
                                [](Transform& x, Quaternion q) { x.SetLocalRotation(q); }, end, duration);
    return ToOn<Quaternion>(t, [](Transform& x) { return x.rotation(); },
                            [](Transform& x, Quaternion q) { x.SetRotation(q); }, end, duration);
}

std::function<Vector3()> LocalScaleGet(Handle h) { return [h] { return h->localScale(); }; }
std::function<void(Vector3)> LocalScaleSet(Handle h) { return [h](Vector3 v) { h->SetLocalScale(v); }; }
// A rect's local position is its anchor point in the parent's rect plus its anchored position, and
// the anchor point moves whenever the parent's rect does (a resized window lays every canvas out
// again). A tween that wrote local positions would pin a rect where the old layout had put it, so
// it writes them against the anchor point it last read them at: a re-layout carries the motion
// along, and between re-layouts nothing differs from a plain local move.
class LocalPlace {
public:
    Vector3 Get(Transform& x) {
        Vector3 p = x.localPosition();
        if (auto* rt = dynamic_cast<RectTransform*>(&x)) _anchor = Vector2(p.x, p.y) - rt->anchoredPosition();
        return p;
    }
    /// Writes the axes of v that mask marks (x, y, z); the others stay as they are.
    void Set(Transform& x, Vector3 v, Vector3 mask = Vector3::one()) {
        auto* rt = dynamic_cast<RectTransform*>(&x);
        Vector3 cur = rt ? rt->anchoredPosition3D() : x.localPosition();
        Vector3 want = rt ? Vector3(v.x - _anchor.x, v.y - _anchor.y, v.z) : v;
        for (int i = 0; i < 3; ++i)
            if (mask[i] == 0) want[i] = cur[i];
        if (rt)
            rt->SetAnchoredPosition3D(want);
        else
            x.SetLocalPosition(want);
    }

private:
    Vector2 _anchor;
};

template <class T, class G, class S>
TweenPtr LocalPlaceOn(Transform* t, G get, S set, T endValue, float duration) {
    auto place = std::make_shared<LocalPlace>();
    return ToOn<T>(
        t, [place, get](Transform& x) { return get(x, *place); },
        [place, set](Transform& x, T v) { set(x, *place, v); }, endValue, duration);
}

std::function<Vector3()> LocalPosGet(Handle h, std::shared_ptr<LocalPlace> place) {
    return [h, place] { return place->Get(*h); };
}
std::function<void(Vector3)> LocalPosSet(Handle h, std::shared_ptr<LocalPlace> place) {
    return [h, place](Vector3 v) { place->Set(*h, v); };
}

}  // namespace

TweenPtr Move(Transform* t, Vector3 endValue, float duration) {
    return ToOn<Vector3>(t, [](Transform& x) { return x.position(); },
                         [](Transform& x, Vector3 v) { x.SetPosition(v); }, endValue, duration);
}

TweenPtr MoveX(Transform* t, float endValue, float duration) {
    return ToOn<float>(t, [](Transform& x) { return x.position().x; },
                       [](Transform& x, float v) { x.SetPosition(WithX(x.position(), v)); }, endValue, duration);
}

TweenPtr MoveY(Transform* t, float endValue, float duration) {
    return ToOn<float>(t, [](Transform& x) { return x.position().y; },
                       [](Transform& x, float v) { x.SetPosition(WithY(x.position(), v)); }, endValue, duration);
}

TweenPtr LocalMove(Transform* t, Vector3 endValue, float duration) {
    return LocalPlaceOn<Vector3>(t, [](Transform& x, LocalPlace& p) { return p.Get(x); },
                                 [](Transform& x, LocalPlace& p, Vector3 v) { p.Set(x, v); }, endValue, duration);
}

TweenPtr LocalMoveX(Transform* t, float endValue, float duration) {
    return LocalPlaceOn<float>(t, [](Transform& x, LocalPlace& p) { return p.Get(x).x; },
                               [](Transform& x, LocalPlace& p, float v) { p.Set(x, {v, 0, 0}, {1, 0, 0}); },
                               endValue, duration);
}

TweenPtr LocalMoveY(Transform* t, float endValue, float duration) {
    return LocalPlaceOn<float>(t, [](Transform& x, LocalPlace& p) { return p.Get(x).y; },
                               [](Transform& x, LocalPlace& p, float v) { p.Set(x, {0, v, 0}, {0, 1, 0}); },
                               endValue, duration);
}

TweenPtr Scale(Transform* t, Vector3 endValue, float duration) {
    return ToOn<Vector3>(t, [](Transform& x) { return x.localScale(); },
                         [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, endValue, duration);
}

TweenPtr Scale(Transform* t, float endValue, float duration) {
    return Scale(t, Vector3(endValue, endValue, endValue), duration);
}

TweenPtr Rotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
    return RotateOn(t, endValue, duration, mode, false);
}

TweenPtr LocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
    return RotateOn(t, endValue, duration, mode, true);
}

TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Handle h(t);
    return Bind(Punch(LocalScaleGet(h), LocalScaleSet(h), punch, duration, vibrato, elasticity), t);
}

TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Handle h(t);
    auto place = std::make_shared<LocalPlace>();
    return Bind(Punch(LocalPosGet(h, place), LocalPosSet(h, place), punch, duration, vibrato, elasticity), t);
}

TweenPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Handle h(t);
    // The start angles are read once and every offset is laid on them, so angles that read back
    // in 0..360 do no harm.
    return Bind(Punch([h] { return h->localEulerAngles(); }, [h](Vector3 v) { h->SetLocalEulerAngles(v); }, punch,
                      duration, vibrato, elasticity),
                t);
}

TweenPtr ShakeScale(Transform* t, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    Handle h(t);
    return Bind(Shake(LocalScaleGet(h), LocalScaleSet(h), strength, duration, vibrato, randomness, fadeOut), t);
}

TweenPtr ShakeScale(Transform* t, float strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, Vector3(strength, strength, strength), duration, vibrato, randomness, fadeOut);
}

TweenPtr ShakePosition(Transform* t, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    Handle h(t);
    auto place = std::make_shared<LocalPlace>();
    return Bind(Shake(LocalPosGet(h, place), LocalPosSet(h, place), strength, duration, vibrato, randomness, fadeOut),
                t);
}

TweenPtr ShakePosition(Transform* t, float strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, Vector3(strength, strength, strength), duration, vibrato, randomness, fadeOut);
}

}  // namespace engine::Tweens
