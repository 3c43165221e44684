#include "engine/ui/text/LineBreaker.h"

namespace engine {
namespace {

// Layout sums floats in a different order than callers measure them.
constexpr float Slack = 0.01f;

BrokenLine MakeLine(const std::vector<BreakItem>& items, int begin, int end) {
    while (end > begin && items[end - 1].space) --end;
    float w = 0;
    for (int i = begin; i < end; ++i) w += items[i].advance;
    return {begin, end, w};
}

}  // namespace

LineBreaks BreakLines(const std::vector<BreakItem>& items, float maxWidth) {
    LineBreaks out;
    const int n = static_cast<int>(items.size());
    int start = 0, lastSpace = -1;
    float x = 0;
    for (int i = 0; i < n; ++i) {
        const BreakItem& it = items[i];
        if (it.space) {
            lastSpace = i;
            x += it.advance;
            continue;
        }
        // After a break at a space the rest of the word may still not fit: test again.
        while (maxWidth >= 0 && i > start && x + it.advance > maxWidth + Slack) {
            int next;
            if (lastSpace >= start) {
                out.lines.push_back(MakeLine(items, start, lastSpace));
                next = lastSpace + 1;
            } else {
                out.lines.push_back(MakeLine(items, start, i));
                out.brokeWord = true;
                next = i;
            }
            start = next;
            lastSpace = -1;
            x = 0;
            for (int k = start; k < i; ++k) x += items[k].advance;
        }
        x += it.advance;
    }
    out.lines.push_back(MakeLine(items, start, n));
    return out;
}

}  // namespace engine
