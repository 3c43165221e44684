// Small pictures drawn as text for the region finders' tests, and the plain breadth-first whole
// picture search the fast one is held to.
#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h"
#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"

namespace regiontest {

using namespace VoskBase::Core::GameTemplates::Coloring;

/// '#' white paper, 'x' a black line, '.' transparent, '4' white of alpha 254. The first text row
/// is the top of the picture, as it reads; the texture's rows go bottom-up.
struct Art {
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;
};

inline Art Draw(const std::vector<std::string>& rows) {
    Art a;
    a.height = static_cast<int>(rows.size());
    a.width = a.height ? static_cast<int>(rows[0].size()) : 0;
    a.pixels.resize(static_cast<size_t>(a.width * a.height));
    for (int r = 0; r < a.height; ++r)
        for (int x = 0; x < a.width; ++x) {
            engine::Color32 c(0, 0, 0, 0);
            switch (rows[static_cast<size_t>(r)][static_cast<size_t>(x)]) {
                case '#': c = {255, 255, 255, 255}; break;
                case 'x': c = {0, 0, 0, 255}; break;
                case '4': c = {255, 255, 255, 254}; break;
                default: break;
            }
            a.pixels[static_cast<size_t>(x + (a.height - 1 - r) * a.width)] = c;
        }
    return a;
}

inline engine::TexturePtr ToTexture(const Art& a) {
    auto t = engine::Texture2D::Create(a.width, a.height, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(a.pixels);
    t->Apply();
    return t;
}

/// The whole-picture search as plain breadth-first fills: one Split from every valid pixel not
/// yet visited, in index order, keeping regions of more than one pixel.
inline RegionList ReferenceSplit(SplitTexture& s) {
    RegionList regions;
    const int n = s.width() * s.height();
    for (int i = 0; i < n; ++i) {
        if (s.IsVisited(i) || !s.IsValid(i)) continue;
        Region r = s.Split(i % s.width(), i / s.width());
        if (r.size() > 1) regions.push_back(std::move(r));
    }
    return regions;
}

inline Region Sorted(Region r) {
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace regiontest
