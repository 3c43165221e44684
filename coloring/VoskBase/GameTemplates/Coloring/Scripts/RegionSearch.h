// coloring/VoskBase/GameTemplates/Coloring/Scripts/RegionSearch.h
// The region search both finders share: an inside flag per pixel, a visited bit per pixel and a
// breadth-first fill over four neighbours. SplitTexture and ImageProcessor differ only in how they
// decide that a pixel is inside, so each fills _textureArray and hands the rest to this.
//
// Pixels are the engine's texture layout: index x + y * width, rows from the bottom up. A region
// is the list of pixel indices in visiting order, its start pixel first.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/core/Task.h"

namespace VoskBase::Core::GameTemplates::Coloring {

using Region = std::vector<int>;
using RegionList = std::vector<Region>;

class RegionSearch {
public:
    /// The flag of the first pixel of a word: the most significant bit stands for the lowest index.
    static constexpr uint32_t MaskOne = 0x80000000u;

    /// inside: one entry per pixel, 1 for inside. A size that does not match, or a negative
    /// side, is logged and gives an empty picture.
    RegionSearch(int width, int height, std::vector<int> inside);

    int width() const { return _textureWidth; }
    int height() const { return _textureHeight; }

    int GetIndex(int x, int y) const { return x + y * _textureWidth; }
    int GetBitmaskIndex(int x, int y) const { return GetIndex(x, y) / 32; }
    uint32_t GetBitmaskMask(int x, int y) const { return MaskOne >> (GetIndex(x, y) % 32); }
    /// The index helpers take any index: one outside the picture is not inside, not visited,
    /// has no neighbours and cannot be marked.
    bool Contains(int index) const { return index >= 0 && static_cast<size_t>(index) < _textureArray.size(); }
    /// Left, right, below, above; those outside the picture left out.
    std::vector<int> GetNeighbors(int index) const;
    bool IsInside(int index) const { return Contains(index) && _textureArray[static_cast<size_t>(index)] == 1; }
    bool IsVisited(int index) const { return Contains(index) && Visited(index); }
    void SetVisited(int index) {
        if (Contains(index)) MarkVisited(index);
    }

    /// Grows one region from (startX, startY): the start pixel is taken whether it is inside or
    /// already visited; then every inside, unvisited pixel connected to it. A start outside the
    /// picture is logged and gives an empty region. `who` names the caller in that log line.
    Region Grow(int startX, int startY, const char* who);

    /// Every region of more than one pixel among the inside, unvisited pixels, ordered by their
    /// lowest index, each listed row by row (its lowest index first). Every inside pixel ends
    /// visited. The same regions, in the same order, as growing one from each inside unvisited
    /// pixel in index order; only the order of pixels within a region differs.
    RegionList FindAll();
    /// The same result spread over frames: after every regionsPerFrame regions, kept or dropped,
    /// the task yields to the frame loop once (one region a frame by default). The task holds the
    /// search, so it outlives its finder safely.
    static engine::Task<RegionList> FindAllAsync(std::shared_ptr<RegionSearch> search, int regionsPerFrame = 1);

private:
    // Unchecked, for the search's own loops.
    bool Visited(int index) const {
        return (_visitedBitmask[static_cast<size_t>(index) / 32] & (MaskOne >> (index % 32))) != 0;
    }
    void MarkVisited(int index) { _visitedBitmask[static_cast<size_t>(index) / 32] |= MaskOne >> (index % 32); }

    /// The connected components of the inside, unvisited pixels, lone pixels included when asked.
    RegionList Components(bool keepLonePixels);

    std::vector<int> _textureArray;
    std::vector<uint32_t> _visitedBitmask;
    int _textureWidth = 0;
    int _textureHeight = 0;
};

/// What both finders show of their search: the index and bit helpers. The search is shared, so
/// a running asynchronous search keeps it alive after its finder is gone.
class RegionFinder {
public:
    static constexpr uint32_t MaskOne = RegionSearch::MaskOne;

    int GetIndex(int x, int y) const { return _search->GetIndex(x, y); }
    int GetBitmaskIndex(int x, int y) const { return _search->GetBitmaskIndex(x, y); }
    uint32_t GetBitmaskMask(int x, int y) const { return _search->GetBitmaskMask(x, y); }
    std::vector<int> GetNeighbors(int index) const { return _search->GetNeighbors(index); }
    bool IsVisited(int index) const { return _search->IsVisited(index); }
    void SetVisited(int index) { _search->SetVisited(index); }

    int width() const { return _search->width(); }
    int height() const { return _search->height(); }

protected:
    explicit RegionFinder(std::shared_ptr<RegionSearch> search) : _search(std::move(search)) {}
    std::shared_ptr<RegionSearch> _search;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
