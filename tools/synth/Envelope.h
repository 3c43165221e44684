// Amplitude envelope of one note: attack, decay to sustain while held, release after the gate.
#pragma once
#include "tools/synth/Score.h"

namespace zsynth {

class Envelope {
public:
    /// Every note gets at least a short attack and release, so no note starts or stops on a step.
    static constexpr double MinAttack = 0.001;
    static constexpr double MinRelease = 0.005;

    Envelope(const Adsr& adsr, double gate);

    /// Level 0..1 at `t` seconds after the note starts; 0 from End() on.
    double At(double t) const;
    /// When the release has fully ended.
    double End() const { return _gate + _release; }

private:
    double Held(double t) const;

    double _attack, _decay, _sustain, _release, _gate;
    double _releaseFrom;
};

}  // namespace zsynth
