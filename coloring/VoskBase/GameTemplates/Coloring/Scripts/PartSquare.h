// coloring/VoskBase/GameTemplates/Coloring/Scripts/PartSquare.h
// Where a region's part picture lies in the whole picture, and the two copies between them: the
// part picture built from the region (at initialization) and the part's paint written back into
// the picture (at save). The save is the exact inverse of the build, so a page saved and opened
// again shows the same pixels.
//
// The square always holds its whole region: its side is the next power of two of the region's
// larger span in pixels (max - min + 1), and it is padded so the region lies inside. Placement
// checks each axis on its own, because a linear index that runs past the end of a row lands in
// the next row and paints a stray column.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Texture2D.h"

namespace VoskBase::Core::GameTemplates::Coloring {

/// A part picture's rectangle in the whole picture: its pixel (0, 0) lies on picture pixel padding.
struct PartPlacement {
    engine::Vector2Int padding;
    int width = 0, height = 0;
};

struct PartSquare {
    engine::Vector2Int padding;  // the picture pixel under the part picture's pixel (0, 0)
    int side = 0;                // S, a power of two
    engine::Vector2Int min, max; // the region's bounding box, inclusive

    /// The picture pixel under the square's centre, where the part's pivot sits.
    engine::Vector2Int Centre() const { return {padding.x + side / 2, padding.y + side / 2}; }
    /// The part picture's index of picture pixel (x, y), or -1 outside the square.
    int PlaceOf(int x, int y) const;
    PartPlacement Placement() const { return {padding, side, side}; }
};

/// The square of a region of picture pixel indices (index x + y * width), which must not be empty.
PartSquare SquareOf(const std::vector<int>& region, int width);

/// The part picture: side x side, clear outside the region; region pixels take the saved pixel
/// (picture index) when saved is not empty, else opaque white. A saved pixel of no alpha comes
/// in white too, so the part picture's alpha always marks the whole region.
/// out holds side x side pixels and is clear; only region pixels are written.
void BuildPartPicture(const PartSquare& square, const std::vector<int>& region, int width,
                      const std::vector<engine::Color32>& saved, engine::Color32* out);

/// Writes a part's painted result (placement's size) into the picture (width x height) wherever
/// the mask is not clear and the picture pixel is still clear, so the lower part keeps a shared
/// pixel. What falls outside the picture is left out.
void ComposePart(std::vector<engine::Color32>& picture, int width, int height, const PartPlacement& placement,
                 const engine::Color32* result, const engine::Color32* mask);
/// The same with the mask as one alpha byte a pixel (not clear: not 0).
void ComposePart(std::vector<engine::Color32>& picture, int width, int height, const PartPlacement& placement,
                 const engine::Color32* result, const uint8_t* maskAlpha);

/// Lays the outline over the picture: every pixel that is not clear in border wins. Both have the
/// picture's size; a border of another size is left out.
void ComposeBorder(std::vector<engine::Color32>& picture, const std::vector<engine::Color32>& border);
/// The same from the outline's texture, read in place (an indexed one through its palette).
void ComposeBorder(std::vector<engine::Color32>& picture, const engine::Texture2D& border);

inline bool IsClear(engine::Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

}  // namespace VoskBase::Core::GameTemplates::Coloring
