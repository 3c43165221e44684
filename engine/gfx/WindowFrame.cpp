#include "engine/gfx/WindowFrame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Reset.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ScaledArt.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

struct Layer {
    int id;
    int order;
    std::function<void(FrameDescription&)> describe;
};

using Item = FrameDescription::Item;

struct State {
    std::vector<Layer> layers;
    int nextId = 1;
    // This frame.
    bool decided = false;
    bool kept = false;
    uint64_t description = 0;
    std::vector<Item> items;
    std::vector<RectInt> damage;
    bool full = true;
    // What the last finished frame left.
    const RenderTexture* window = nullptr;
    uint64_t windowVersion = 0;
    uint64_t lastDescription = 0;
    std::vector<Item> lastItems;
    int lastWidth = 0, lastHeight = 0;
    bool remembered = false;
    bool invalidated = false;
    bool composed = true;
    std::vector<RectInt> changed;
    uint64_t changedFrom = 0;
};

State& S() {
    static State s;
    return s;
}

void Describe(State& s) {
    FrameDescription d;
    Signature& whole = d.whole();
    if (const RenderTexture* w = Graphics::windowTarget()) {
        whole.Add(w->width());
        whole.Add(w->height());
    }
    for (const Layer& l : s.layers) l.describe(d);
    s.description = whole.value();
    s.items = d.items();
}

RectInt Intersect(RectInt a, RectInt b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
RectInt Hull(RectInt a, RectInt b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
int64_t Area(RectInt r) { return int64_t(r.width) * r.height; }

// The union of the rects, clipped to the window, as rects that do not overlap: at most `most`
// source rects (the two whose hull adds least are joined first), then cut into horizontal slabs
// where their edges lie, each slab's runs of columns one rect. Overlapping items cost no more
// than their union.
std::vector<RectInt> Disjoint(const std::vector<RectInt>& in, RectInt window, size_t most) {
    std::vector<RectInt> rects;
    for (RectInt r : in)
        if (RectInt c = Intersect(r, window); Area(c) > 0) rects.push_back(c);
    while (rects.size() > most) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // The hull's area beyond the two rects' union.
                int64_t growth = Area(Hull(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]) +
                                 Area(Intersect(rects[i], rects[j]));
                if (growth < best) best = growth, bi = i, bj = j;
            }
        rects[bi] = Hull(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    std::vector<int> edges;
    for (RectInt r : rects) edges.insert(edges.end(), {r.y, r.y + r.height});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<RectInt> out;
    std::vector<std::pair<int, int>> runs;
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int y0 = edges[e], y1 = edges[e + 1];
        runs.clear();
        for (RectInt r : rects)
            if (r.y <= y0 && r.y + r.height >= y1) runs.push_back({r.x, r.x + r.width});
        std::sort(runs.begin(), runs.end());
        std::vector<RectInt> slab;
        for (auto [a, b] : runs) {
            if (!slab.empty() && a <= slab.back().x + slab.back().width)
                slab.back().width = std::max(slab.back().width, b - slab.back().x);
            else
                slab.push_back({a, y0, b - a, y1 - y0});
        }
        // A run just like one in the slab above grows that rect downwards instead.
        for (RectInt r : slab) {
            auto above = std::find_if(out.begin(), out.end(), [&](const RectInt& o) {
                return o.x == r.x && o.width == r.width && o.y + o.height == r.y;
            });
            if (above != out.end())
                above->height += r.height;
            else
                out.push_back(r);
        }
    }
    return out;
}

// The window rects of the texels an item's texture changed since the last frame, when only they
// changed (see PartialLook); false when the whole bounds must be redrawn.
bool PartialDamage(const Item& old, const Item& now, std::vector<RectInt>& out) {
    if (!old.partial || !now.partial || !(old.bounds == now.bounds)) return false;
    const PartialLook& a = *old.partial;
    const PartialLook& b = *now.partial;
    auto texture = b.texture.lock();
    if (a.rest != b.rest || !texture || a.texture.lock() != texture) return false;
    thread_local std::vector<RectInt> texels;
    texels.clear();
    if (!texture->ChangedSince(a.version, texels)) return false;
    const RectInt vp = b.viewport;
    for (RectInt t : texels) {
        double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
        for (int i = 0; i < 4; ++i) {
            Vector4 c = b.texelToClip * Vector4(float(i & 1 ? t.x + t.width : t.x), float(i & 2 ? t.y + t.height : t.y), 0, 1);
            if (!(c.w > 1e-6f) || !std::isfinite(c.x) || !std::isfinite(c.y)) return false;
            double sx = vp.x + (c.x / c.w + 1.0) * 0.5 * vp.width, sy = vp.y + (c.y / c.w + 1.0) * 0.5 * vp.height;
            x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
        }
        // A pixel wider each side: filtering reaches a texel's neighbours, and edges round.
        const int ix0 = int(std::floor(x0)) - 2, iy0 = int(std::floor(y0)) - 2;
        const int ix1 = int(std::ceil(x1)) + 2, iy1 = int(std::ceil(y1)) + 2;
        RectInt r = Intersect({ix0, iy0, ix1 - ix0, iy1 - iy0}, now.bounds);
        if (Area(r) > 0) out.push_back(r);
    }
    return true;
}

// The rects that differ between the last frame's items and this one's; false when the frame
// must be drawn in full (an item twice, or items that changed their order).
bool Diff(const std::vector<Item>& before, const std::vector<Item>& now, std::vector<RectInt>& out) {
    std::unordered_map<uint64_t, size_t> at;
    at.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        if (!at.emplace(before[i].id, i).second) return false;
    std::vector<bool> kept(before.size(), false);
    size_t last = 0;
    bool first = true;
    for (const Item& item : now) {
        auto it = at.find(item.id);
        if (it == at.end()) {
            out.push_back(item.bounds);
            continue;
        }
        size_t i = it->second;
        if (kept[i] || (!first && i < last)) return false;
        kept[i] = true;
        last = i;
        first = false;
        const Item& old = before[i];
        if (old.look != item.look || !(old.bounds == item.bounds)) {
            if (PartialDamage(old, item, out)) continue;
            out.push_back(old.bounds);
            out.push_back(item.bounds);
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) out.push_back(before[i].bounds);
    return true;
}

const void* PixelsOf(const RenderTexture* w) { return w ? static_cast<const void*>(w->colorBuffer8()) : nullptr; }

}  // namespace

int WindowFrame::AddLayer(int order, std::function<void(FrameDescription&)> describe) {
    State& s = S();
    int id = s.nextId++;
    auto at = std::upper_bound(s.layers.begin(), s.layers.end(), order,
                               [](int o, const Layer& l) { return o < l.order; });
    s.layers.insert(at, Layer{id, order, std::move(describe)});
    return id;
}

void WindowFrame::RemoveLayer(int id) {
    auto& layers = S().layers;
    layers.erase(std::remove_if(layers.begin(), layers.end(), [id](const Layer& l) { return l.id == id; }),
                 layers.end());
}

bool WindowFrame::Kept(bool mayKeep) {
    State& s = S();
    if (s.decided) return s.kept;
    s.decided = true;
    Describe(s);
    const RenderTexture* w = Graphics::windowTarget();
    s.damage.clear();
    s.full = !mayKeep || !enabled || s.invalidated || !s.remembered || !w || w != s.window || !w->IsCreated() ||
             s.description != s.lastDescription || w->contentVersion() != s.windowVersion ||
             !Diff(s.lastItems, s.items, s.damage);
    s.invalidated = false;
    if (!s.full) {
        const RectInt window{0, 0, w->width(), w->height()};
        s.damage = Disjoint(s.damage, window, MaxDamageRects);
        int64_t area = 0;
        for (RectInt r : s.damage) area += Area(r);
        // Past most of the window, clipping every draw saves nothing.
        s.full = area * 4 > Area(window) * 3;
    }
    if (s.full) s.damage.clear();
    s.kept = !s.full && s.damage.empty();
    if (!s.full && !s.kept) raster::SetDamage(PixelsOf(w), s.damage);
    return s.kept;
}

void WindowFrame::EndFrame() {
    State& s = S();
    raster::SetDamage(nullptr, {});
    raster::ScaledArt::EndFrame();
    RenderTexture* w = Graphics::windowTarget();
    uint64_t version = w ? w->contentVersion() : 0;
    s.composed = w != s.window || version != s.windowVersion;
    // A frame nobody asked about still has a description to compare the next one with; with no
    // window there is nothing to describe.
    if (!s.decided && w) {
        Describe(s);
        s.full = true;
    }
    s.changed.clear();
    if (s.composed && w) {
        if (s.decided && !s.full && w == s.window)
            s.changed = s.damage;
        else
            s.changed.push_back({0, 0, w->width(), w->height()});
    }
    // Every scale changes with the window's size; the resampled art goes with it.
    const int width = w ? w->width() : 0, height = w ? w->height() : 0;
    if (width != s.lastWidth || height != s.lastHeight) {
        raster::ScaledArt::Drop();
        // Art resampled for the screen: the still layers of the busiest screen (the coloring page
        // over its backdrop, with its tool panel) fill two and a half windows, each picture cut
        // to the window; three leave room for a transition's art without holding a screen gone.
        raster::ScaledArt::SetMemoryBudget(std::max<size_t>(size_t(16) << 20, size_t(3) * 4 * width * height));
        s.lastWidth = width;
        s.lastHeight = height;
    }
    s.changedFrom = s.windowVersion;
    s.window = w;
    s.windowVersion = version;
    s.lastDescription = s.description;
    std::swap(s.lastItems, s.items);
    s.items.clear();
    s.remembered = w != nullptr;
    s.decided = false;
    s.kept = false;
    s.damage.clear();
    s.full = true;
}

bool WindowFrame::composed() { return S().composed; }
void WindowFrame::Invalidate() { S().invalidated = true; }

const std::vector<RectInt>& WindowFrame::changedRects() { return S().changed; }
const std::vector<RectInt>& WindowFrame::damage() { return S().damage; }
uint64_t WindowFrame::changedFrom() { return S().changedFrom; }

void WindowFrame::Reset() {
    State& s = S();
    s.decided = s.kept = s.remembered = s.invalidated = false;
    s.window = nullptr;
    s.windowVersion = s.description = s.lastDescription = 0;
    s.items.clear();
    s.lastItems.clear();
    s.damage.clear();
    s.changed.clear();
    s.full = true;
    s.composed = true;
    raster::SetDamage(nullptr, {});
}
namespace {
const ResetEntry reset{"gfx.window-frame", ResetPhase::Services, [] {
    WindowFrame::Reset();
    WindowFrame::enabled = true;
}};
}  // namespace

void WindowFrame::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddSystem(Phase::Overlay, [] { EndFrame(); }, INT_MAX);
}

}  // namespace engine
