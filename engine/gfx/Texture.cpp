#include "engine/gfx/Texture.h"
#include "engine/gfx/Sampler.h"

#include <algorithm>

namespace engine {

Texture::~Texture() = default;

namespace {
// Versions whose changed rects are kept: enough for a view that looks once a frame.
constexpr size_t RememberedChanges = 4;
// Past this many rects a version's change is kept as their hull.
constexpr size_t MostRects = 32;

RectInt Hull(RectInt a, RectInt b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

uint64_t Texture::contentVersion() const {
    static std::atomic<uint64_t> next{1};
    if (_touched.exchange(false, std::memory_order_relaxed)) {
        Change c;
        c.from = _version;
        _version = next.fetch_add(1, std::memory_order_relaxed);
        c.to = _version;
        c.anywhere = _anywhere.exchange(false, std::memory_order_relaxed);
        if (!c.anywhere) c.rects = std::move(_pendingRects);
        _pendingRects.clear();
        if (_changes.size() >= RememberedChanges) _changes.erase(_changes.begin());
        _changes.push_back(std::move(c));
    }
    return _version;
}

void Texture::TouchRect(RectInt r) const {
    if (r.width <= 0 || r.height <= 0) return;
    if (_pendingRects.size() >= MostRects) {
        RectInt h = _pendingRects.front();
        for (RectInt p : _pendingRects) h = Hull(h, p);
        _pendingRects.assign(1, h);
    }
    _pendingRects.push_back(r);
    _touched.store(true, std::memory_order_relaxed);
}

bool Texture::ChangedSince(uint64_t since, std::vector<RectInt>& out) const {
    const uint64_t now = contentVersion();
    if (since == now) return true;
    // The chain of changes from `since` to now, each starting where the one before ended.
    size_t i = 0;
    while (i < _changes.size() && _changes[i].from != since) ++i;
    if (i == _changes.size()) return false;
    const size_t first = out.size();
    for (uint64_t at = since; i < _changes.size(); ++i) {
        const Change& c = _changes[i];
        if (c.from != at || c.anywhere) {
            out.resize(first);
            return false;
        }
        out.insert(out.end(), c.rects.begin(), c.rects.end());
        at = c.to;
    }
    return true;
}

Color Texture::Sample(Vector2 uv, float lod) const { return sampler::Sample(*this, uv, lod); }

}  // namespace engine
