/*
 * Sizes the output from the envelope, prepares an oscillator or string and a filter for each
 * layer, then computes the note sample by sample. Each sample works out the current pitch, sums
 * the filtered layers, passes the sum through the instrument's own filter and applies envelope and
 * velocity. No state outlives the call, and the noise seeds derive from the note's seed.
 */
#include "tools/synth/NoteRenderer.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/PluckString.h"

namespace zsynth {
namespace {

// Filters follow a moving pitch or envelope; recomputing every few samples is inaudible.
constexpr int FilterUpdate = 16;
// Seconds over which the vibrato grows to full depth once its delay has passed.
constexpr double VibratoFadeIn = 0.3;

// What one layer carries from sample to sample. `string` is set only for plucked layers and
// decides which source is played; `layer` points into the instrument, which must outlive it.
struct LayerState {
    const Layer* layer = nullptr;
    Oscillator osc{Wave::Sine, 1};
    std::unique_ptr<PluckString> string;
    Filter filter;
    double ratio = 1.0;
};

// A keyed cutoff is a multiple of the pitch: 4 at 220 Hz gives 880 Hz.
double Cutoff(const FilterSpec& f, double hz) { return f.keyed ? f.cutoff * hz : f.cutoff; }

}  // namespace

void NoteRenderer::Render(const Instrument& instrument, const NoteEvent& note, std::vector<float>& out) {
    Envelope env(instrument.env, note.gate);
    // The extra frame puts the last sample at the end of the release, where the level is zero.
    size_t frames = static_cast<size_t>(std::ceil(env.End() * SampleRate)) + 1;
    out.assign(frames, 0.0f);

    std::vector<LayerState> layers(instrument.layers.size());
    uint32_t seed = note.seed;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = instrument.layers[i];
        LayerState& s = layers[i];
        s.layer = &l;
        // Steps the seed per layer so that noise layers differ from each other yet repeat for the
        // same note.
        seed = seed * 747796405u + 2891336453u;
        s.osc = Oscillator(l.wave, seed | 1u);
        // Detune is in cents: ratio 2 with 1200 cents gives 4.
        s.ratio = l.ratio * std::pow(2.0, l.detune / 1200.0);
        // The string gets its pitch once, here; glide, pitch envelope and vibrato do not reach it.
        if (l.wave == Wave::Pluck) s.string = std::make_unique<PluckString>(note.hz * s.ratio, l.ring, l.bright, l.pick, seed | 1u);
        s.filter = Filter(l.filter.type);
        // Needed for all layers: the loop sets a layer's filter again only if it is keyed and the
        // pitch moves.
        s.filter.Set(Cutoff(l.filter, note.hz * s.ratio), l.filter.q);
    }
    Filter body(instrument.filter.type);

    const double twoPi = 2.0 * std::numbers::pi;
    const bool moving = note.glideHz > 0 || instrument.pitchEnvSemis != 0 || instrument.vibratoDepth > 0;
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / SampleRate;
        double hz = note.hz;
        if (note.glideHz > 0) {
            double x = std::min(1.0, t / std::max(note.glideTime, 1e-4));
            x = x * x * (3.0 - 2.0 * x);
            // Interpolates the ratio, not the hertz, so halfway from 200 to 800 Hz is 400.
            hz *= std::pow(note.glideHz / note.hz, x);
        }
        if (instrument.pitchEnvSemis != 0)
            hz *= std::pow(2.0, instrument.pitchEnvSemis / 12.0 * std::exp(-t / instrument.pitchEnvTime));
        if (instrument.vibratoDepth > 0 && t > instrument.vibratoDelay) {
            double fade = std::min(1.0, (t - instrument.vibratoDelay) / VibratoFadeIn);
            hz *= std::pow(2.0, instrument.vibratoDepth * fade / 1200.0 * std::sin(twoPi * instrument.vibratoRate * t));
        }
        bool update = i % FilterUpdate == 0;

        double sum = 0.0;
        for (LayerState& s : layers) {
            const Layer& l = *s.layer;
            double v;
            if (s.string) {
                v = s.string->Next();
            } else {
                double duty = l.duty;
                if (l.pwmDepth > 0) duty += l.pwmDepth * std::sin(twoPi * l.pwmRate * t);
                v = s.osc.Next(hz * s.ratio, duty);
            }
            if (s.filter.Active()) {
                if (update && moving && l.filter.keyed) s.filter.Set(Cutoff(l.filter, hz * s.ratio), l.filter.q);
                v = s.filter.Process(v);
            }
            double level = l.level;
            if (l.decay > 0) level *= std::exp(-t / l.decay);
            sum += v * level;
        }
        if (body.Active()) {
            // True at frame 0, so the body filter has its coefficients before its first sample.
            if (update) {
                const FilterSpec& f = instrument.filter;
                double cutoff = Cutoff(f, hz);
                // With envOctaves 2 the cutoff starts at four times its base and falls back to it.
                if (f.envOctaves != 0) cutoff *= std::pow(2.0, f.envOctaves * std::exp(-t / f.envDecay));
                body.Set(cutoff, f.q);
            }
            sum = body.Process(sum);
        }
        // Applied after the filters, so their ringing fades out with the note too.
        out[i] = static_cast<float>(sum * env.At(t) * note.velocity);
    }
}

}  // namespace zsynth
