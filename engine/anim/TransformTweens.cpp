#include "engine/anim/TransformTweens.h"
#include "engine/core/Ref.h"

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
std::function<Vector3()> LocalPosGet(Handle h) { return [h] { return h->localPosition(); }; }
std::function<void(Vector3)> LocalPosSet(Handle h) { return [h](Vector3 v) { h->SetLocalPosition(v); }; }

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
    return ToOn<Vector3>(t, [](Transform& x) { return x.localPosition(); },
                         [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, endValue, duration);
}

TweenPtr LocalMoveX(Transform* t, float endValue, float duration) {
    return ToOn<float>(t, [](Transform& x) { return x.localPosition().x; },
                       [](Transform& x, float v) { x.SetLocalPosition(WithX(x.localPosition(), v)); }, endValue,
                       duration);
}

TweenPtr LocalMoveY(Transform* t, float endValue, float duration) {
    return ToOn<float>(t, [](Transform& x) { return x.localPosition().y; },
                       [](Transform& x, float v) { x.SetLocalPosition(WithY(x.localPosition(), v)); }, endValue,
                       duration);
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
    return Bind(Punch(LocalPosGet(h), LocalPosSet(h), punch, duration, vibrato, elasticity), t);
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
    return Bind(Shake(LocalPosGet(h), LocalPosSet(h), strength, duration, vibrato, randomness, fadeOut), t);
}

TweenPtr ShakePosition(Transform* t, float strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, Vector3(strength, strength, strength), duration, vibrato, randomness, fadeOut);
}

}  // namespace engine::Tweens
