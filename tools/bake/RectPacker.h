// Maximal-rectangles bin packing: keeps every largest free rectangle and puts each new box where
// its shorter leftover side is smallest.
#pragma once
#include <vector>

namespace bake {

class RectPacker {
public:
    RectPacker(int width, int height);

    /// Finds room for a w x h box; false when it fits nowhere.
    bool Insert(int w, int h, int& x, int& y);

private:
    struct Box {
        int x, y, w, h;
    };
    void Carve(const Box& used);
    void Prune();

    std::vector<Box> _free;
};

struct AtlasItem {
    int width = 0, height = 0;
    int x = 0, y = 0;  // placed position of the item itself (padding excluded)
};

/// Packs items `padding` pixels apart and from the edges into the smallest power-of-two sheet
/// up to maxSize; false when they do not fit.
bool PackAtlas(std::vector<AtlasItem>& items, int padding, int maxSize, int& width, int& height);

}  // namespace bake
