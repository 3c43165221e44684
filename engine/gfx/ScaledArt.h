// Art kept resampled at the scale it is drawn at, so a still picture drawn smaller or larger than
// its texture is copied 1:1 each frame instead of filtered again.
//
// Rules:
// - An upright bilinear draw asks for its texture's texels resampled to its own texel steps and
//   sub-pixel phase, over the columns and rows it covers. The resampled pixels are exactly the
//   bytes the bilinear spans would have fetched (the same taps, weights and rounding), so a copy
//   of them blends as the filtered draw did.
// - Only what is drawn the same way on two frames in a row, or at two places a few frames
//   apart (a glide in whole-pixel steps), is resampled: sprites that turn, grow, shrink or glide
//   by fractions of a pixel ask for something new every frame and stay on the filtered path, and
//   a growth held for a few frames is not worth a picture.
// - The resampling is spread over frames, a budget of rows each frame; until a picture is done
//   it is drawn filtered, which looks the same. Scenes enter behind their transition, so the
//   work falls there.
// - Entries are keyed by the texture's content version, which is never reused: a repainted
//   texture simply asks for a new entry, and the old one ages out.
// - Memory is bounded: entries least recently drawn go first once the cache passes its budget,
//   and a picture goes with its texture. A change of window size drops everything (every scale
//   changes with it).
// Everything here runs on the drawing thread. Internal to engine/gfx.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/gfx/Texture.h"

namespace engine::raster {

/// What an upright draw wants: texel s of column i is sx * (i + phaseS), t of row k likewise,
/// for columns i0..i1 and rows k0..k1 (texel space, as the sampler defines it).
struct ScaledRequest {
    std::weak_ptr<const Texture> texture;  // the picture goes when the texture does
    uint64_t version = 0;
    int mip = 0;
    TextureLevel level;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    double sx = 1, sy = 1;
    double phaseS = 0, phaseT = 0;
    int i0 = 0, i1 = -1, k0 = 0, k1 = -1;
    int x = 0, y = 0;  // where on the target the draw's box starts
};

/// Per row, the first and the last column whose alpha is not zero (first > last: a clear row).
/// A draw blended over what is there leaves the pixels of clear texels as they were, so its
/// spans need not reach past these.
struct RowRuns {
    std::vector<int32_t> first, last;
};

/// Resampled pixels: column i, row k at pixels[(k - k0) * width + (i - i0)].
struct ScaledPicture {
    std::vector<Color32> pixels;
    int width = 0, height = 0, i0 = 0, k0 = 0;
    RowRuns runs;  // of pixels, by row and column of the picture
};

class ScaledArt {
public:
    /// The picture when it is ready; otherwise null, after noting the request (and resampling
    /// some of it when it was asked for on an earlier frame too). The request's phases and steps
    /// are snapped to the cache's grid; sx, sy, phaseS, phaseT come back as the picture has them.
    static std::shared_ptr<const ScaledPicture> Find(ScaledRequest& request);
    /// The texture level's runs of texels that are not clear, once its pixels have stayed the
    /// same over two frames (a texture repainted every frame is not scanned every frame); null
    /// until then.
    static std::shared_ptr<const RowRuns> Runs(const std::weak_ptr<const Texture>& texture, uint64_t version, int mip,
                                               const TextureLevel& level);
    /// The end of a frame: requests not repeated are forgotten, the budget is renewed.
    static void EndFrame();
    /// Forgets every picture (the window changed size; a test).
    static void Drop();
    /// Bytes the pictures may hold in all.
    static void SetMemoryBudget(size_t bytes);
    static size_t memoryBudget();

    /// Off: every draw stays on the filtered path (tests compare the two).
    static void SetEnabled(bool on);
    static bool enabled();

    struct Stats {
        size_t pictures = 0;  // ready
        size_t bytes = 0;
        int64_t hits = 0;     // draws served since the last Drop
        int64_t rowsResampled = 0;
    };
    static Stats stats();
};

}  // namespace engine::raster
