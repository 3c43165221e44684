// Renders a whole score to stereo: every note, panned and sent to the echo and the reverb, then
// mastered: a loop gets its ringing end folded onto its start so it repeats without a seam.
#pragma once
#include "tools/synth/Score.h"
#include "tools/synth/Stereo.h"

namespace zsynth {

class Renderer {
public:
    /// Renders `score` into `out`; a loop is exactly `score.length` long.
    static void Render(const Score& score, Stereo& out);

    /// Mixes the notes and effects of one pass, including the tail past the end.
    static void Mix(const Score& score, Stereo& out);
};

}  // namespace zsynth
