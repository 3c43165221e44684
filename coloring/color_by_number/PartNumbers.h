// coloring/color_by_number/PartNumbers.h
//
// How a picture of the library becomes a numbered picture: its parts are numbered by their
// colour (the picture's distinct part colours in the order the parts first use them, 1 .. k), and
// each part's number is shown where the part is widest.
#pragma once
#include <vector>
#include "coloring/color_by_number/ColorNames.h"
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/Color.h"

namespace _Wombrel::ColorByNumber::Scripts {

struct PartNumbering {
    /// Per part, its number; None past the fifteenth colour (such a part is left out of play).
    std::vector<ColorNames> numbers;
    /// Per number (entry k - 1), its colour.
    std::vector<engine::Color32> colours;
};
PartNumbering NumberPartsByColour(const ::Coloring::StoredPicture& picture);

/// The point of part p farthest inside it (pixels from its rect's bottom-left corner) and how far
/// that is from its edge: where its number label fits best.
struct LabelSpot {
    int x = 0, y = 0;
    float radius = 0;
};
LabelSpot LabelSpotOf(const ::Coloring::StoredPicture& picture, int p);
/// The same for each region of part p on its own (a part of scattered spots gets a label on every
/// spot), largest first; regions of no pixels are left out. Here the spot keeps to the region's
/// paper: its radius is the distance to the nearest line or other region, so a label of that
/// radius covers no line art.
std::vector<LabelSpot> RegionLabelSpotsOf(const ::Coloring::StoredPicture& picture, int p);

}  // namespace _Wombrel::ColorByNumber::Scripts
