// Renders one note of an instrument: layered oscillators or strings, filters, pitch motion, envelope.
#pragma once
#include <vector>

#include "tools/synth/Score.h"

namespace zsynth {

class NoteRenderer {
public:
    /// Replaces `out` with the mono note, from its start to the end of its release.
    static void Render(const Instrument& instrument, const NoteEvent& note, std::vector<float>& out);
};

}  // namespace zsynth
