/*
 * Runs spans::FetchAffine over the same walk twice, with wide kernels on and then off, and
 * requires the two outputs to match byte for byte. Each pixel is then compared with
 * sampler::Bilinear8, so two kernels that agree on a wrong colour still fail. Run lengths 1 to 40
 * cover short runs and leftover pixels after full vector steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/gfx/FastSpans.h"
#include "engine/gfx/Sampler.h"

namespace {

using namespace engine;

struct RunCase {
    const char* name;
    double s, t;    // first pixel, in texels
    double ds, dt;  // step per pixel, in texels
};

// Straight, rotated, shrunk and magnified walks, both directions, starting inside, before and
// past the texture, and one far beyond the range the vector loops take.
const RunCase kRuns[] = {
    {"straight", 2.25, 3.5, 1.0, 0.0},
    {"rotated30", 1.7, 2.3, 1.2644, 0.73},
    {"rotatedBack", 30.1, 20.6, -0.91, -0.52},
    {"steepDown", 10.4, 27.8, 0.21, -0.97},
    {"shrunk", -0.4, 5.2, 3.7, 0.45},
    {"magnified", 6.01, 6.99, 0.013, 0.0071},
    {"fromOutside", -9.3, -4.6, 0.83, 0.61},
    {"intoFarEdge", 24.5, 18.2, 0.6, 0.47},
    {"acrossTheSeam", 33.9, 1.1, 0.35, -0.08},
    {"farAway", 9500.3, -8800.6, 1.1, 0.4},
};

// Turns texels into 16.16 fixed point held in 64 bits, rounded to nearest: 2.25 becomes 147456 and
// -0.4 becomes -26214.
int64_t Fixed16(double v) { return static_cast<int64_t>(std::llround(v * 65536.0)); }

TEST(WideKernelsFetch, BilinearAffineRunsMatchTheNarrowKernelsAndTheSampler) {
    std::mt19937 rng(1234);
    struct Size {
        int w, h;
    };
    // The first size has no power-of-two side, so a wrap that works only as a bit mask fails
    // there.
    for (Size size : {Size{37, 29}, Size{64, 64}}) {
        std::vector<Color32> texels(static_cast<size_t>(size.w * size.h));
        for (Color32& c : texels) {
            uint32_t v = rng();
            c = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                 static_cast<uint8_t>(v >> 24)};
        }
        TextureLevel lv;
        lv.width = size.w;
        lv.height = size.h;
        lv.rgba8 = texels.data();
        for (TextureWrapMode wrap : {TextureWrapMode::Clamp, TextureWrapMode::Repeat})
            for (const RunCase& run : kRuns)
                for (int n = 1; n <= 40; ++n) {
                    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " wrap "
                                                    << static_cast<int>(wrap) << " " << run.name << " n " << n);
                    const int64_t s16 = Fixed16(run.s), t16 = Fixed16(run.t);
                    const int64_t ds16 = Fixed16(run.ds), dt16 = Fixed16(run.dt);
                    std::vector<Color32> wide(static_cast<size_t>(n) + 1), narrow(static_cast<size_t>(n) + 1);
                    const Color32 guard{1, 2, 3, 4};
                    wide[static_cast<size_t>(n)] = narrow[static_cast<size_t>(n)] = guard;
                    spans::SetWideKernels(true);
                    spans::FetchAffine(lv, wrap, true, s16, t16, ds16, dt16, n, wide.data());
                    spans::SetWideKernels(false);
                    spans::FetchAffine(lv, wrap, true, s16, t16, ds16, dt16, n, narrow.data());
                    // Comparing n + 1 pixels takes in the guard, so a kernel that alone writes
                    // past its run is caught.
                    ASSERT_EQ(0, std::memcmp(wide.data(), narrow.data(), sizeof(Color32) * (n + 1)));
                    for (int i = 0; i < n; ++i) {
                        // The sampler takes 8 fraction bits, so 128 is added before the shift to
                        // round to nearest. For "straight" at pixel 1, 147456 + 65536 = 212992
                        // gives 832, which is 3.25 * 256.
                        Color32 want = sampler::Bilinear8(lv, (s16 + ds16 * i + 128) >> 8,
                                                          (t16 + dt16 * i + 128) >> 8, wrap);
                        ASSERT_EQ(0, std::memcmp(&want, &wide[static_cast<size_t>(i)], 4)) << "pixel " << i;
                    }
                }
    }
    // The switch outlives the test, so it is left on for whatever runs next.
    spans::SetWideKernels(true);
}

}  // namespace
