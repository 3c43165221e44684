// tests/content/scenes/lab/PageSpots.h
// Where a test taps a split picture: a texel well inside one of its parts and the screen point
// over it, and the colour of that part's paint layer there.
#pragma once
#include <algorithm>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"

namespace pagespots {

namespace Template = VoskBase::Core::GameTemplates::Coloring;

/// A texel well inside part `part` (its mask opaque around it) and the screen point over it.
struct Spot {
    int part = -1;
    engine::Vector2Int texel;
    engine::Vector2 screen;
};
inline Spot SpotIn(const Template::PartsColoringBase& picture, std::vector<int> skip = {}) {
    Spot best;
    size_t bestArea = 0;
    const auto& managers = picture.PaintManagers();
    for (size_t i = 0; i < managers.size(); ++i) {
        if (std::find(skip.begin(), skip.end(), int(i)) != skip.end() || !managers[i] || !managers[i]->layer())
            continue;
        const engine::PaintLayer& layer = *managers[i]->layer();
        const std::vector<uint8_t> mask = layer.ReadMask();
        const int s = layer.width();
        size_t area = 0;
        for (uint8_t a : mask) area += a > 0;
        if (area <= bestArea) continue;
        // The opaque texel with the most opaque neighbours in a 9 x 9 box: well inside, off the lines.
        int bestScore = -1;
        engine::Vector2Int at;
        for (int y = 4; y < s - 4; y += 2)
            for (int x = 4; x < s - 4; x += 2) {
                if (mask[size_t(x + y * s)] == 0) continue;
                int score = 0;
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) score += mask[size_t(x + dx + (y + dy) * s)] > 0;
                if (score > bestScore) bestScore = score, at = {x, y};
            }
        if (bestScore < 81) continue;
        bestArea = area;
        best.part = int(i);
        best.texel = at;
    }
    if (best.part < 0) return best;
    auto* renderer = picture.PaintManagers()[size_t(best.part)]->renderer();
    const engine::Vector3 world = Template::PartsColoringBase::TextureToWorld(best.texel, *renderer);
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    best.screen = {screen.x, screen.y};
    return best;
}

inline engine::Color32 LayerAt(const Template::PartsColoringBase& picture, const Spot& s) {
    engine::PaintManager* pm = picture.PaintManagers()[size_t(s.part)].get();
    return pm->ReadPixels()[size_t(s.texel.x + s.texel.y * pm->width())];
}

}  // namespace pagespots
