/*
 * Turns a score into one stereo buffer in two stages. Mix renders each note to mono, pans it into
 * a dry bus and two send buses, then runs the echo and after it the reverb, both landing on the
 * dry bus. Render passes that mix through DC removal, then folding for a loop, normalising if
 * asked for, and tail trimming for a one-shot.
 */
#include "tools/synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Echo.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Master.h"
#include "tools/synth/NoteRenderer.h"
#include "tools/synth/Reverb.h"

namespace zsynth {
namespace {

// Repeats of the echo sit in the same room as everything else.
constexpr float EchoIntoReverb = 0.3f;
constexpr double OneShotFloorDb = -72.0;
constexpr double OneShotFade = 0.01;

}  // namespace

void Renderer::Mix(const Score& score, Stereo& out) {
    double end = score.length;
    if (!score.loop) {
        // A one-shot must last until its latest envelope has run out. A loop keeps its set length:
        // what rings past it lands in the tail and is folded back.
        for (const NoteEvent& e : score.events) {
            const Instrument& inst = score.instruments[e.instrument];
            end = std::max(end, e.start + Envelope(inst.env, e.gate).End());
        }
    }
    size_t frames = static_cast<size_t>(std::ceil((end + score.TailSeconds()) * SampleRate));
    Stereo dry, reverbSend, echoSend;
    dry.Resize(frames);
    reverbSend.Resize(frames);
    echoSend.Resize(frames);

    std::vector<float> note;
    for (const NoteEvent& e : score.events) {
        const Instrument& inst = score.instruments[e.instrument];
        NoteRenderer::Render(inst, e, note);
        size_t start = static_cast<size_t>(std::llround(e.start * SampleRate));
        if (start >= frames) continue;
        size_t n = std::min(note.size(), frames - start);
        // Constant-power pan, unity in the middle.
        double angle = (std::clamp(e.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        // At pan 0 the angle is 45 degrees and cos * sqrt2 is 1; at pan -1 the left factor is
        // about 1.414 and the right 0.
        float gl = static_cast<float>(std::cos(angle) * std::numbers::sqrt2 * e.gain);
        float gr = static_cast<float>(std::sin(angle) * std::numbers::sqrt2 * e.gain);
        float rs = static_cast<float>(e.reverb), es = static_cast<float>(e.echo);
        for (size_t i = 0; i < n; ++i) {
            float l = note[i] * gl, r = note[i] * gr;
            dry.left[start + i] += l;
            dry.right[start + i] += r;
            // Sends are taken after pan and gain, so the effects follow both.
            if (rs > 0) {
                reverbSend.left[start + i] += l * rs;
                reverbSend.right[start + i] += r * rs;
            }
            if (es > 0) {
                echoSend.left[start + i] += l * es;
                echoSend.right[start + i] += r * es;
            }
        }
    }

    // The echo has to run before the reverb, because its output is part of the reverb's input.
    Stereo echoed;
    echoed.Resize(frames);
    Echo echo(score.echo);
    echo.Process(echoSend.left.data(), echoSend.right.data(), echoed.left.data(), echoed.right.data(), frames);
    for (size_t i = 0; i < frames; ++i) {
        dry.left[i] += echoed.left[i];
        dry.right[i] += echoed.right[i];
        reverbSend.left[i] += echoed.left[i] * EchoIntoReverb;
        reverbSend.right[i] += echoed.right[i] * EchoIntoReverb;
    }
    Reverb reverb(score.reverb);
    reverb.Process(reverbSend.left.data(), reverbSend.right.data(), dry.left.data(), dry.right.data(), frames);
    out = std::move(dry);
}

void Renderer::Render(const Score& score, Stereo& out) {
    Mix(score, out);
    // The high-pass is linear and short, so it can run before the fold without spoiling the seam.
    master::RemoveDc(out);
    if (score.loop) {
        master::FoldLoop(out, static_cast<size_t>(std::llround(score.length * SampleRate)));
    }
    // Folding adds the tail onto the start and can raise the peak, so levels are set after it.
    if (score.normalize) master::Normalize(out, score.peakDb, score.loudnessDb);
    // A loop is left untrimmed, as its exact length sets the repeat.
    if (!score.loop) master::TrimTail(out, OneShotFloorDb, OneShotFade);
}

}  // namespace zsynth
