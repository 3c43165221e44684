/*
 * Keeps colour and alpha keys in two separate lists and reads both at a given time. SetKeys sorts
 * the lists, which the search in Sample depends on; Evaluate samples each list and joins the
 * results into one colour.
 */
#include "engine/gfx/scene/Gradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr size_t MaxKeys = 8;

// Times up to the first key or from the last one on take that key's value. Otherwise the first key
// at or after t ends the interval: Fixed returns that key, while Blend mixes it with the one
// before, so t = 0.3 between keys at 0.2 and 0.6 gives k = 0.25.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        if (mode == GradientMode::Fixed) return get(keys[i]);
        float span = keys[i].time - keys[i - 1].time;
        float k = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        return get(keys[i - 1]) * (1 - k) + get(keys[i]) * k;
    }
    return get(keys.back());
}

}  // namespace

Gradient Gradient::FromTo(Color start, Color end) {
    Gradient g;
    g.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    // Cutting after the sort drops the keys with the latest times.
    if (colorKeys.size() > MaxKeys) colorKeys.resize(MaxKeys);
    if (alphaKeys.size() > MaxKeys) alphaKeys.resize(MaxKeys);
    _colors = std::move(colorKeys);
    _alphas = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color c = Sample(_colors, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Alpha comes from the alpha keys alone; the alpha of the colour keys is overwritten.
    c.a = Sample(_alphas, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

bool Gradient::operator==(const Gradient& o) const {
    if (mode != o.mode || _colors.size() != o._colors.size() || _alphas.size() != o._alphas.size()) return false;
    for (size_t i = 0; i < _colors.size(); ++i)
        if (_colors[i].color != o._colors[i].color || _colors[i].time != o._colors[i].time) return false;
    for (size_t i = 0; i < _alphas.size(); ++i)
        if (_alphas[i].alpha != o._alphas[i].alpha || _alphas[i].time != o._alphas[i].time) return false;
    return true;
}

}  // namespace engine
