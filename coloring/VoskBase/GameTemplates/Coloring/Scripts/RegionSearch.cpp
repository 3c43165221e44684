#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/RegionSearch.h"
#include <algorithm>
#include "engine/core/Log.h"

namespace VoskBase::Core::GameTemplates::Coloring {

RegionSearch::RegionSearch(int width, int height, std::vector<int> inside) {
    if (width < 0 || height < 0 || inside.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        engine::Log::Error(engine::Str("RegionSearch: ", inside.size(), " pixels do not fill ", width, " x ", height));
        width = height = 0;
        inside.clear();
    }
    _textureArray = std::move(inside);
    _textureWidth = width;
    _textureHeight = height;
    _visitedBitmask.assign((_textureArray.size() + 31) / 32, 0u);
}

std::vector<int> RegionSearch::GetNeighbors(int index) const {
    std::vector<int> n;
    if (!Contains(index)) return n;
    n.reserve(4);
    const int x = index % _textureWidth, y = index / _textureWidth;
    if (x > 0) n.push_back(index - 1);
    if (x < _textureWidth - 1) n.push_back(index + 1);
    if (y > 0) n.push_back(index - _textureWidth);
    if (y < _textureHeight - 1) n.push_back(index + _textureWidth);
    return n;
}

Region RegionSearch::Grow(int startX, int startY, const char* who) {
    if (startX < 0 || startY < 0 || startX >= _textureWidth || startY >= _textureHeight) {
        engine::Log::Error(engine::Str(who, ": start (", startX, ", ", startY, ") lies outside the ", _textureWidth,
                                       " x ", _textureHeight, " picture"));
        return {};
    }
    // The region doubles as the queue: pixels are appended in the order they are queued, which is
    // the order they are taken.
    Region region{GetIndex(startX, startY)};
    MarkVisited(region[0]);
    const int w = _textureWidth, last = w - 1, top = _textureHeight - 1;
    auto take = [&](int n) {
        if (_textureArray[static_cast<size_t>(n)] == 1 && !Visited(n)) {
            MarkVisited(n);
            region.push_back(n);
        }
    };
    for (size_t head = 0; head < region.size(); ++head) {
        const int i = region[head], x = i % w, y = i / w;
        if (x > 0) take(i - 1);
        if (x < last) take(i + 1);
        if (y > 0) take(i - w);
        if (y < top) take(i + w);
    }
    return region;
}

// Run-based labelling: the inside pixels of each row are cut into runs, a run joins every run of
// the row below that it shares a column with, and a union-find over runs gives the components.
// A component's root is its first run in scan order, which holds its lowest pixel index, so
// numbering roots in run order gives the regions in the order a scan of breadth-first fills
// finds them, with the same pixel sets.
RegionList RegionSearch::Components(bool keepLonePixels) {
    struct Run { int start, end; };   // pixel indices [start, end) of one row
    std::vector<Run> runs;
    std::vector<int> parent;
    const int w = _textureWidth, h = _textureHeight;
    const bool anyVisited =
        std::any_of(_visitedBitmask.begin(), _visitedBitmask.end(), [](uint32_t word) { return word != 0; });
    const int* inside = _textureArray.data();
    auto open = [&](int i) { return inside[i] == 1 && (!anyVisited || !Visited(i)); };

    auto find = [&](int r) {
        while (parent[static_cast<size_t>(r)] != r) {
            parent[static_cast<size_t>(r)] = parent[static_cast<size_t>(parent[static_cast<size_t>(r)])];
            r = parent[static_cast<size_t>(r)];
        }
        return r;
    };
    auto unite = [&](int a, int b) {
        a = find(a);
        b = find(b);
        if (a == b) return;
        if (a < b) parent[static_cast<size_t>(b)] = a; else parent[static_cast<size_t>(a)] = b;
    };

    size_t below = 0, belowEnd = 0;   // the runs of the row below: [below, belowEnd)
    for (int y = 0; y < h; ++y) {
        const size_t rowFirst = runs.size();
        const int rowStart = y * w, rowEnd = rowStart + w;
        for (int i = rowStart; i < rowEnd;) {
            if (!open(i)) { ++i; continue; }
            const int start = i;
            while (i < rowEnd && open(i)) ++i;
            const int id = static_cast<int>(runs.size());
            runs.push_back({start, i});
            parent.push_back(id);
            // Runs below that share a column: [start - w, i - w) against theirs.
            while (below < belowEnd && runs[below].end <= start - w) ++below;
            for (size_t b = below; b < belowEnd && runs[b].start < i - w; ++b) unite(id, static_cast<int>(b));
        }
        below = rowFirst;
        belowEnd = runs.size();
    }

    // Sizes per root, then the regions of the kept roots in root order.
    std::vector<int> size(runs.size(), 0);
    for (size_t r = 0; r < runs.size(); ++r) {
        const int root = find(static_cast<int>(r));
        parent[r] = root;
        size[static_cast<size_t>(root)] += runs[r].end - runs[r].start;
    }
    std::vector<int> slot(runs.size(), -1);
    RegionList regions;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (parent[r] != static_cast<int>(r)) continue;
        if (size[r] < 2 && !keepLonePixels) continue;
        slot[r] = static_cast<int>(regions.size());
        regions.emplace_back().reserve(static_cast<size_t>(size[r]));
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        const int s = slot[static_cast<size_t>(parent[r])];
        if (s < 0) continue;
        Region& region = regions[static_cast<size_t>(s)];
        for (int i = runs[r].start; i < runs[r].end; ++i) region.push_back(i);
    }
    // Every inside pixel ends visited, the dropped lone ones too.
    for (const Run& run : runs)
        for (int i = run.start; i < run.end; ++i) MarkVisited(i);
    return regions;
}

RegionList RegionSearch::FindAll() { return Components(false); }

engine::Task<RegionList> RegionSearch::FindAllAsync(std::shared_ptr<RegionSearch> search, int regionsPerFrame) {
    // The labels come at the first step; the regions are then handed out a few per frame, as a
    // fill per frame would find them.
    RegionList all = search->Components(true);
    RegionList kept;
    const size_t batch = static_cast<size_t>(std::max(regionsPerFrame, 1));
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].size() > 1) kept.push_back(std::move(all[i]));
        if ((i + 1) % batch == 0 || i + 1 == all.size()) co_await engine::Delay(0);
    }
    co_return kept;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
