// The last steps of a render: DC removal, loop folding, soft clipping, level, fades.
#pragma once
#include <cstddef>

#include "tools/synth/Stereo.h"

namespace zsynth {

namespace master {

/// A gentle high-pass well below any note, taking out offsets that asymmetric waves leave.
void RemoveDc(Stereo& s);

/// Adds everything past `loopFrames` back onto the start and cuts there: played in a loop, the
/// end's reverb and ringing notes carry on into the start as they would in a longer piece.
void FoldLoop(Stereo& s, size_t loopFrames);

/// Leaves levels below `knee` alone and bends anything above smoothly towards `ceiling`.
void SoftClip(Stereo& s, float knee, float ceiling);

/// Scales so the highest peak sits at `peakDb` dBFS (after a soft clip of the top couple of dB);
/// then, if the whole is louder than `rmsDb` dBFS RMS, turns it down to that, so pieces of
/// different textures play at about the same loudness. `rmsDb` >= 0 leaves the RMS alone.
void Normalize(Stereo& s, double peakDb, double rmsDb = 0.0);

/// For one-shot sounds: cuts the inaudible end and fades the last few milliseconds to zero.
void TrimTail(Stereo& s, double thresholdDb, double fadeSeconds);

double PeakDb(const Stereo& s);
/// RMS in dBFS over [begin, end) frames, both channels.
double RmsDb(const Stereo& s, size_t begin, size_t end);

}  // namespace master

}  // namespace zsynth
