// Connected-component labelling for line pages and ID maps: 4-connected, scanline spans.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "tools/pictures/Image.h"

namespace pictures {

struct Component {
    int key = 0;          // the value all its pixels share
    int area = 0;         // pixels
    PixelRect bounds;     // y from the bottom row
    int seedX = 0, seedY = 0;
    int thickness = 0;    // side of the largest square of its own pixels, about
};

struct Labels {
    int width = 0, height = 0;
    std::vector<int32_t> label;  // component index per pixel, -1 where the key was negative
    std::vector<Component> components;
};

/// Labels the pixels whose key is >= 0; neighbours join when their keys are equal. With
/// measureThickness, each component also gets the size of the biggest square it holds, from a
/// chessboard distance transform that treats other components as walls.
Labels LabelComponents(int width, int height, const std::function<int(int x, int y)>& key, bool measureThickness);

/// True where a line page shows paper: light enough once composited over white.
bool IsPaper(engine::Color32 p, int threshold);

/// The closed paper regions of a line page.
Labels LabelPaper(const Image& linePage, int threshold, bool measureThickness = true);

}  // namespace pictures
