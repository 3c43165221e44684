#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/gfx/FastSpans.h"

namespace {

using namespace engine;

std::vector<Color32> RandomTexels(std::mt19937& rng, int n) {
    std::vector<Color32> v(static_cast<size_t>(n));
    for (Color32& c : v) {
        uint32_t x = rng();
        c = {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x >> 16),
             static_cast<uint8_t>(x >> 24)};
    }
    // The extremes, where a rounding or saturation slip shows first.
    if (n > 1) v[0] = {0, 255, 0, 255}, v[1] = {255, 0, 255, 0};
    return v;
}

uint8_t Lerp(int a, int b, int f) { return static_cast<uint8_t>((a * (256 - f) + b * f + 128) >> 8); }

Color32 Lerp(Color32 a, Color32 b, int f) {
    return {Lerp(a.r, b.r, f), Lerp(a.g, b.g, f), Lerp(a.b, b.b, f), Lerp(a.a, b.a, f)};
}

// Runs fn into a buffer one pixel longer than n, wide then narrow, and checks both gave the same
// bytes and left the pixel past the run alone.
template <class Fn>
std::vector<Color32> SameBothWays(int n, Fn fn) {
    const Color32 guard{1, 2, 3, 4};
    std::vector<Color32> wide(static_cast<size_t>(n) + 1, guard), narrow(static_cast<size_t>(n) + 1, guard);
    spans::SetWideKernels(true);
    fn(wide.data());
    spans::SetWideKernels(false);
    fn(narrow.data());
    spans::SetWideKernels(true);
    EXPECT_EQ(0, std::memcmp(wide.data(), narrow.data(), sizeof(Color32) * (static_cast<size_t>(n) + 1)));
    EXPECT_EQ(0, std::memcmp(&guard, &wide[static_cast<size_t>(n)], sizeof(Color32)));
    return wide;
}

TEST(WideKernelsSeparable, LerpRowsMatchesTheNarrowKernelAndTheFormula) {
    std::mt19937 rng(99);
    for (int fy : {0, 1, 77, 128, 200, 255})
        for (int n = 0; n <= 70; ++n) {
            SCOPED_TRACE(testing::Message() << "fy " << fy << " n " << n);
            // Rows of exactly n texels, so a read past the run is caught by the sanitizer build.
            std::vector<Color32> r0 = RandomTexels(rng, n), r1 = RandomTexels(rng, n);
            std::vector<Color32> got =
                SameBothWays(n, [&](Color32* out) { spans::LerpRows(r0.data(), r1.data(), fy, n, out); });
            for (int i = 0; i < n; ++i) {
                Color32 want = Lerp(r0[static_cast<size_t>(i)], r1[static_cast<size_t>(i)], fy);
                ASSERT_EQ(0, std::memcmp(&want, &got[static_cast<size_t>(i)], 4)) << "pixel " << i;
            }
        }
}

// How the rasterizer pairs texels per column: in order (halved exactly, shrunk, magnified), the same texel twice
// (clamped at an edge or point sampled), or far apart (repeat wrapping round), and a mix of all.
enum class Pairs { Halved, Shrunk, Magnified, Equal, Far, Mixed };

struct PairCase {
    const char* name;
    Pairs pairs;
};

const PairCase kPairs[] = {{"halved", Pairs::Halved},
                           {"shrunk", Pairs::Shrunk},
                           {"magnified", Pairs::Magnified},
                           {"equal", Pairs::Equal},
                           {"far", Pairs::Far},
                           {"mixed", Pairs::Mixed}};

TEST(WideKernelsSeparable, LerpColumnsAndGatherMatchTheNarrowKernels) {
    std::mt19937 rng(7);
    const int base = 13, texels = 200;  // the row holds texels [base, base + texels)
    std::vector<Color32> row = RandomTexels(rng, texels);
    for (const PairCase& pc : kPairs)
        for (int n = 0; n <= 70; ++n) {
            SCOPED_TRACE(testing::Message() << pc.name << " n " << n);
            std::vector<int32_t> ix0(static_cast<size_t>(n)), ix1(static_cast<size_t>(n));
            std::vector<uint8_t> fx(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                int a = base + static_cast<int>(rng() % (texels - 1)), b = a + 1;
                switch (pc.pairs) {
                    case Pairs::Halved: a = base + 1 + i * 2, b = a + 1; break;
                    case Pairs::Shrunk: a = base + i * 2 + i / 5, b = a + 1; break;
                    case Pairs::Magnified: a = base + 40 + i / 3, b = a + 1; break;
                    case Pairs::Equal: b = a; break;
                    case Pairs::Far: b = base + static_cast<int>(rng() % texels); break;
                    case Pairs::Mixed: {
                        int pick = static_cast<int>(rng() % 8);
                        if (pick == 0) b = a;
                        if (pick == 1) a = base + texels - 1, b = base;
                        break;
                    }
                }
                ix0[static_cast<size_t>(i)] = a;
                ix1[static_cast<size_t>(i)] = b;
                fx[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 4 == 0 ? (i % 8 == 0 ? 0 : 255) : rng());
            }
            std::vector<Color32> got = SameBothWays(n, [&](Color32* out) {
                spans::LerpColumns(row.data(), base, ix0.data(), ix1.data(), fx.data(), n, out);
            });
            for (int i = 0; i < n; ++i) {
                size_t k = static_cast<size_t>(i);
                Color32 want =
                    Lerp(row[static_cast<size_t>(ix0[k] - base)], row[static_cast<size_t>(ix1[k] - base)], fx[k]);
                ASSERT_EQ(0, std::memcmp(&want, &got[k], 4)) << "pixel " << i;
            }
            got = SameBothWays(n, [&](Color32* out) { spans::Gather(row.data(), base, ix1.data(), n, out); });
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(0, std::memcmp(&row[static_cast<size_t>(ix1[static_cast<size_t>(i)] - base)],
                                         &got[static_cast<size_t>(i)], 4))
                    << "pixel " << i;
        }
}

// Art shrunk far takes each pixel's four texels straight from the two rows: the same bytes as
// blending the rows first and the columns after.
TEST(WideKernelsSeparable, LerpTapsGivesTheTwoHalvesBytes) {
    std::mt19937 rng(7);
    const int texels = 700, n = 97;
    std::vector<Color32> r0 = RandomTexels(rng, texels), r1 = RandomTexels(rng, texels);
    std::vector<int32_t> ix0(n), ix1(n);
    std::vector<uint8_t> fx(n);
    for (int i = 0; i < n; ++i) {
        ix0[i] = i * 7 + static_cast<int>(rng() % 3);
        ix1[i] = i % 5 == 0 ? ix0[i] : ix0[i] + 1;  // a clamped edge reads one texel twice
        fx[i] = static_cast<uint8_t>(rng());
    }
    for (int fy : {1, 128, 255}) {
        std::vector<Color32> rows(static_cast<size_t>(texels)), expect(static_cast<size_t>(n));
        spans::LerpRows(r0.data(), r1.data(), fy, texels, rows.data());
        spans::LerpColumns(rows.data(), 0, ix0.data(), ix1.data(), fx.data(), n, expect.data());
        std::vector<Color32> got = SameBothWays(n, [&](Color32* out) {
            spans::LerpTaps(r0.data(), r1.data(), fy, ix0.data(), ix1.data(), fx.data(), n, out);
        });
        EXPECT_EQ(0, std::memcmp(got.data(), expect.data(), sizeof(Color32) * n)) << fy;
    }
}

}  // namespace
