// A perceptual fingerprint of a picture's line art, for finding copies and near-copies across
// the library: the drawing's box, scaled to fill a small square grid (so a copy moved or resized
// still matches), its ink averaged into the cells and blurred (so a line moved a little or drawn
// a little differently still matches), then made zero-mean and unit length. Two fingerprints
// compare by normalised correlation, the better of as they are and one mirrored.
#pragma once
#include <cstdint>
#include <vector>

namespace pictures {

struct LineSignature {
    static constexpr int Side = 40;
    std::vector<float> cells;  // Side x Side, rows bottom-up; empty for a picture without ink
};

/// line: grey line art, 255 paper and 0 ink, rows bottom-up.
LineSignature MakeLineSignature(const std::vector<uint8_t>& line, int width, int height);

/// 1 for the same drawing (or its mirror image), about 0 for unrelated ones.
double Similarity(const LineSignature& a, const LineSignature& b);

}  // namespace pictures
