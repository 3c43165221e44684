// Note names, scale degrees and equal-tempered frequencies (A4 = 440 Hz, MIDI 69).
#pragma once
#include <string>
#include <string_view>

namespace zsynth {

constexpr double SampleRate = 48000.0;

enum class Mode { Major, Minor, Dorian, Mixolydian, Lydian, Pentatonic };

struct Key {
    int tonic = 0;  // pitch class, C = 0
    Mode mode = Mode::Major;
};

/// "C4", "F#5", "Bb3", "Cb4", "E#2": letter, optional accidentals, octave (-1..9).
/// Octave numbers are scientific pitch: C4 is middle C, MIDI 60.
bool ParseNoteName(std::string_view text, int& midi);

double MidiToHz(double midi);

/// "C", "F#", "Bb" plus a mode name ("major", "minor", "dorian", ...).
bool ParseKey(std::string_view tonic, std::string_view mode, Key& key);

/// Degree 1..7 (1..5 for pentatonic) counted up from the tonic in `octave`; `accidental` in
/// semitones (#4 = +1, b7 = -1); `octaveShift` moves whole octaves. Returns false for a degree
/// outside the scale.
bool DegreeToMidi(const Key& key, int degree, int accidental, int octave, int octaveShift, int& midi);

std::string MidiToName(int midi);

}  // namespace zsynth
