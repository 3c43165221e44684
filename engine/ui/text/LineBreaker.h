// Greedy word wrap over a run of shaped glyphs.
#pragma once
#include <vector>

namespace engine {

struct BreakItem {
    float advance = 0;  // pixels
    bool space = false; // a place the line may break; it is dropped at the break
};

struct BrokenLine {
    int begin = 0, end = 0;  // items [begin, end); trailing spaces excluded
    float width = 0;
};

struct LineBreaks {
    std::vector<BrokenLine> lines;
    /// Some word was wider than the line and was cut between letters.
    bool brokeWord = false;
};

/// Breaks at the last space that keeps the line within maxWidth; a word longer than a whole line
/// is cut where it overflows, keeping at least one glyph per line. Spaces may hang past the edge.
/// maxWidth < 0 means no wrapping. An empty run is one empty line.
LineBreaks BreakLines(const std::vector<BreakItem>& items, float maxWidth);

}  // namespace engine
