/*
 * Turns interleaved float sound into one or two channels at another sample rate. Resample first
 * picks the channels, returns that copy if the rates match, and otherwise computes each output
 * frame as a weighted sum of the input frames around its time. The weights come from a windowed
 * sinc table that is built once and read with linear interpolation. Input beyond either end of the
 * clip counts as silence.
 */
#include "engine/audio/Resampler.h"
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int HalfTaps = 16;           // zero crossings on each side of the kernel
constexpr int TableSteps = 512;        // kernel samples per zero crossing
constexpr double KaiserBeta = 8.6;     // about -90 dB side lobes
constexpr double Pi = 3.14159265358979323846;

// Sums the power series of the modified Bessel function; each term is the last times (x / 2k)
// squared, until a term no longer matters.
double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
        if (term < sum * 1e-12) break;
    }
    return sum;
}

// sinc(x) * kaiser(x / HalfTaps) for x in [0, HalfTaps], one extra entry for interpolation.
const std::vector<float>& KernelTable() {
    static const std::vector<float> table = [] {
        // The last entry filled is 8192, the one read as idx + 1 when idx is at its highest, 8191.
        std::vector<float> t(HalfTaps * TableSteps + 2, 0.0f);
        const double norm = BesselI0(KaiserBeta);
        for (int i = 0; i <= HalfTaps * TableSteps; ++i) {
            double x = double(i) / TableSteps;
            double sinc = i == 0 ? 1.0 : std::sin(Pi * x) / (Pi * x);
            double r = x / HalfTaps;
            double window = BesselI0(KaiserBeta * std::sqrt(std::max(0.0, 1 - r * r))) / norm;
            t[i] = float(sinc * window);
        }
        return t;
    }();
    return table;
}

std::vector<float> ToChannels(const float* in, int64_t frames, int channels, int outChannels) {
    std::vector<float> out(size_t(frames) * outChannels);
    for (int64_t i = 0; i < frames; ++i) {
        const float* f = in + i * channels;
        for (int c = 0; c < outChannels; ++c) out[outChannels * i + c] = f[std::min(c, channels - 1)];
    }
    return out;
}

}  // namespace

std::vector<float> Resample(const float* in, int64_t frames, int channels, int inRate, int outRate,
                            int outChannels) {
    if (!in || frames <= 0 || channels <= 0 || inRate <= 0 || outRate <= 0) return {};
    outChannels = std::clamp(outChannels, 1, 2);
    const int oc = outChannels;
    std::vector<float> kept = ToChannels(in, frames, channels, oc);
    if (inRate == outRate) return kept;

    const std::vector<float>& table = KernelTable();
    const double step = double(inRate) / outRate;            // input frames per output frame
    // From 96000 to 48000 this is 0.5 * 0.98 = 0.49, so the kernel widens to about 32.7 input
    // frames on each side.
    const double cutoff = std::min(1.0, double(outRate) / inRate) * 0.98;
    const double reach = HalfTaps / cutoff;                  // kernel half-width in input frames
    const double scale = cutoff * TableSteps;
    const int64_t outFrames = int64_t(std::llround(double(frames) * outRate / inRate));

    std::vector<float> out(size_t(outFrames) * oc);
    for (int64_t j = 0; j < outFrames; ++j) {
        // Computed from j rather than accumulated, so rounding errors do not build up over a long
        // clip.
        const double t = j * step;
        const int64_t first = std::max<int64_t>(0, int64_t(std::ceil(t - reach)));
        const int64_t last = std::min<int64_t>(frames - 1, int64_t(std::floor(t + reach)));
        double l = 0, r = 0;
        for (int64_t k = first; k <= last; ++k) {
            double pos = std::abs(k - t) * scale;
            auto idx = size_t(pos);
            // Rounding at the edges may give an index past the kernel, which must not reach the
            // table.
            if (idx >= size_t(HalfTaps * TableSteps)) continue;
            double frac = pos - double(idx);
            double w = table[idx] + (table[idx + 1] - table[idx]) * frac;
            l += w * kept[oc * k];
            if (oc == 2) r += w * kept[2 * k + 1];
        }
        // The stretched kernel's weights sum to about 1 / cutoff, so this restores the level.
        out[oc * j] = float(l * cutoff);
        if (oc == 2) out[oc * j + 1] = float(r * cutoff);
    }
    return out;
}

}  // namespace engine
