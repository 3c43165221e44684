/*
 * Blends and tints rows of pixels with the wide kernels switched on and off and demands identical
 * bytes, with each blended pixel also compared to blend::Apply8. SourceRows supplies the rows, and
 * the case table pairs each blend state with the kind that Classify must give it. Both runs start
 * from copies of one random destination, because blending reads what it overwrites. SetWideKernels
 * is a global switch, so it is set before each group of calls and left on at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/gfx/Blend.h"
#include "engine/gfx/FastSpans.h"

namespace {

using namespace engine;
using spans::BlendKind;

// Colour and alpha take separate factors, so a case can blend alpha by another rule than colour,
// as the two odd cases do.
BlendState Factors(BlendFactor sc, BlendFactor dc, BlendFactor sa, BlendFactor da, BlendOp op = BlendOp::Add) {
    BlendState b;
    b.enabled = true;
    b.srcColor = sc;
    b.dstColor = dc;
    b.srcAlpha = sa;
    b.dstAlpha = da;
    b.op = op;
    return b;
}

// kind is what Classify must return for blend. BlendRow is told the kind by its caller, so a wrong
// pairing would test another kernel than the name says.
struct KindCase {
    const char* name;
    BlendState blend;
    BlendKind kind;
};

// One 32-bit draw gives all four bytes. Alpha is then 0 or 255 in only about one pixel of 128, too
// rarely to form the clear and solid runs added in SourceRows.
Color32 RandomPixel(std::mt19937& rng) {
    uint32_t v = rng();
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// Source rows the kernels treat specially: random alpha, and runs of clear and solid pixels whose
// edges fall on and off the blocks the kernels test at once.
std::vector<std::vector<Color32>> SourceRows(std::mt19937& rng) {
    std::vector<std::vector<Color32>> rows;
    // Length 0 covers the empty row, and going up one by one leaves every possible tail after
    // blocks of 4, 8, 16 or 32 pixels.
    for (int n = 0; n <= 70; ++n) {
        std::vector<Color32> row(static_cast<size_t>(n));
        for (Color32& c : row) c = RandomPixel(rng);
        rows.push_back(row);
    }
    for (int n : {16, 33, 64, 97}) {
        for (uint8_t a : {0, 255}) {
            std::vector<Color32> row(static_cast<size_t>(n));
            // Colour stays random even where alpha is 0. The addOne case adds such pixels all the
            // same, so a kernel may not skip them on alpha alone for every kind.
            for (Color32& c : row) c = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), a};
            rows.push_back(row);
        }
        std::vector<Color32> runs(static_cast<size_t>(n));
        for (int i = 0; i < n;) {
            int len = 1 + static_cast<int>(rng() % 24);
            uint32_t what = rng() % 3;  // clear, solid, or soft
            // The second condition cuts the last run at the end of the row.
            for (int k = 0; k < len && i < n; ++k, ++i) {
                Color32 c = RandomPixel(rng);
                if (what < 2) c.a = what == 0 ? 0 : 255;
                runs[static_cast<size_t>(i)] = c;
            }
        }
        rows.push_back(runs);
    }
    return rows;
}

TEST(WideKernelsBlend, RowsMatchTheNarrowKernelsAndThePerPixelBlend) {
    using F = BlendFactor;
    const KindCase cases[] = {
        {"over", BlendState::Alpha(), BlendKind::Over},
        {"overStraight", Factors(F::SrcAlpha, F::OneMinusSrcAlpha, F::SrcAlpha, F::OneMinusSrcAlpha),
         BlendKind::OverStraight},
        {"premultiplied", BlendState::Premultiplied(), BlendKind::Premultiplied},
        {"addAlpha", Factors(F::SrcAlpha, F::One, F::SrcAlpha, F::One), BlendKind::AddAlpha},
        {"addOne", Factors(F::One, F::One, F::One, F::One), BlendKind::AddOne},
        {"multiply", BlendState::Multiply(), BlendKind::General},
        {"min", BlendState::Alpha().WithOp(BlendOp::Min), BlendKind::General},
        {"max", BlendState::Alpha().WithOp(BlendOp::Max), BlendKind::General},
        {"reverseSubtractOdd",
         Factors(F::SrcAlphaSaturate, F::OneMinusDstColor, F::DstAlpha, F::OneMinusSrcColor, BlendOp::ReverseSubtract),
         BlendKind::General},
        {"subtractOdd", Factors(F::OneMinusDstAlpha, F::SrcColor, F::DstColor, F::SrcAlpha, BlendOp::Subtract),
         BlendKind::General},
    };
    // A fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 rng(99);
    const std::vector<std::vector<Color32>> sources = SourceRows(rng);
    const Color32 guard{7, 8, 9, 10};
    for (const KindCase& c : cases) {
        ASSERT_EQ(c.kind, spans::Classify(c.blend)) << c.name;
        for (const std::vector<Color32>& src : sources) {
            const int n = static_cast<int>(src.size());
            SCOPED_TRACE(testing::Message() << c.name << " n " << n);
            // Start one to three pixels into the buffers, so rows sit at every alignment.
            const size_t shift = 1 + rng() % 3;
            // The layout is shift random pixels, the row itself, then one guard pixel.
            std::vector<Color32> dst(src.size() + shift + 1);
            for (Color32& d : dst) d = RandomPixel(rng);
            dst.back() = guard;
            std::vector<Color32> srcShifted(shift);
            srcShifted.insert(srcShifted.end(), src.begin(), src.end());
            std::vector<Color32> wide = dst, narrow = dst;
            spans::SetWideKernels(true);
            spans::BlendRow(wide.data() + shift, srcShifted.data() + shift, n, c.kind, c.blend);
            spans::SetWideKernels(false);
            spans::BlendRow(narrow.data() + shift, srcShifted.data() + shift, n, c.kind, c.blend);
            // Compares the whole buffers, so the pixels before the row and the guard behind it
            // must match as well.
            ASSERT_EQ(0, std::memcmp(wide.data(), narrow.data(), wide.size() * sizeof(Color32)));
            for (int i = 0; i < n; ++i) {
                // dst still holds the pixels from before blending, since only its two copies were
                // written to.
                Color32 want = blend::Apply8(c.blend, src[static_cast<size_t>(i)], dst[shift + static_cast<size_t>(i)]);
                ASSERT_EQ(0, std::memcmp(&want, &wide[shift + static_cast<size_t>(i)], 4)) << "pixel " << i;
            }
        }
    }
    // Tinting shares the kernels' arithmetic; in place, as the rasterizer calls it, and not.
    for (const std::vector<Color32>& src : sources) {
        if (src.empty()) continue;
        const Color32 tint = RandomPixel(rng);
        std::vector<Color32> wide = src, narrow = src, copy(src.size());
        spans::SetWideKernels(true);
        // The first call writes over its own input and the second writes elsewhere. Both must
        // equal the narrow result, so a kernel may not read a pixel again after storing it.
        spans::TintRow(wide.data(), wide.data(), static_cast<int>(src.size()), tint);
        spans::TintRow(src.data(), copy.data(), static_cast<int>(src.size()), tint);
        spans::SetWideKernels(false);
        spans::TintRow(narrow.data(), narrow.data(), static_cast<int>(src.size()), tint);
        ASSERT_EQ(0, std::memcmp(wide.data(), narrow.data(), src.size() * sizeof(Color32))) << "n " << src.size();
        ASSERT_EQ(0, std::memcmp(copy.data(), narrow.data(), src.size() * sizeof(Color32))) << "n " << src.size();
    }
    // The switch outlives this test, and the last loop left it off.
    spans::SetWideKernels(true);
}

}  // namespace
