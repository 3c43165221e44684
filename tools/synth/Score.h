// A parsed score: instruments, global effects and a flat list of timed note events.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/Pitch.h"

namespace zsynth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

enum class FilterType { None, OnePole, LowPass, HighPass, BandPass };

struct FilterSpec {
    FilterType type = FilterType::None;
    double cutoff = 1000.0;   // Hz, or a multiple of the note frequency when keyed
    bool keyed = false;
    double q = 0.707;
    double envOctaves = 0.0;  // cutoff starts this many octaves higher...
    double envDecay = 0.1;    // ...and falls back with this time constant (s)
};

struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
};

/// One oscillator of an instrument; an instrument sums its layers.
struct Layer {
    Wave wave = Wave::Sine;
    double ratio = 1.0;     // frequency multiple of the note
    double detune = 0.0;    // cents
    double level = 1.0;
    double decay = 0.0;     // exponential decay time constant of this layer alone (0: none)
    double duty = 0.5;      // square
    double pwmRate = 0.0;   // Hz
    double pwmDepth = 0.0;  // duty swing
    double ring = 1.5;      // pluck: seconds to fall 60 dB
    double bright = 0.5;    // pluck: 0 dull .. 1 bright excitation and loop
    double pick = 0.0;      // pluck: picking position (0 = none, 0.1..0.5)
    FilterSpec filter;      // optional filter on this layer alone
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    Adsr env;
    FilterSpec filter;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // cents
    double vibratoDelay = 0.0;  // s before the vibrato fades in
    double pitchEnvSemis = 0.0; // starting offset that falls back to the note
    double pitchEnvTime = 0.05; // time constant (s)
    double gain = 1.0;
    double pan = 0.0;           // -1 left .. 1 right
    double reverb = 0.0;        // send levels
    double echo = 0.0;
    int baseMidi = 60;          // the pitch of an "x" hit
};

struct NoteEvent {
    int instrument = 0;
    double start = 0.0;  // s
    double gate = 0.0;   // s the key is held
    double midi = 60.0;
    double hz = 261.6255653005986;
    double velocity = 1.0;
    double glideHz = 0.0;   // when > 0 the pitch slides to this frequency...
    double glideTime = 0.0; // ...over this time
    double pan = 0.0;
    double gain = 1.0;
    double reverb = 0.0;
    double echo = 0.0;
    uint32_t seed = 1;
    // Position in the score, for checks and listings.
    double startBeat = 0.0;
    double beats = 0.0;
    int voice = -1;
};

struct ReverbSpec {
    double time = 1.6;       // s to fall 60 dB
    double damp = 0.4;       // 0 bright .. 1 dark
    double predelay = 0.015; // s
    double width = 1.0;
};

struct EchoSpec {
    double time = 0.375;  // s
    double feedback = 0.3;
    double damp = 0.3;
};

struct Score {
    std::string title;
    double tempo = 120.0;  // quarter notes a minute
    Key key;
    int meterBeats = 4;    // meter as written, e.g. 6/8
    int meterUnit = 4;
    bool loop = false;
    double length = 0.0;   // s; a loop repeats after exactly this long
    double tail = -1.0;    // s rendered past the end (< 0: default)
    double peakDb = -3.0;
    double loudnessDb = 0.0;  // RMS ceiling in dBFS (0: none)
    bool normalize = true;
    double swing = 0.0;
    ReverbSpec reverb;
    EchoSpec echo;
    std::vector<Instrument> instruments;
    std::vector<std::string> voices;
    std::vector<NoteEvent> events;

    double BeatSeconds() const { return 60.0 / tempo; }
    /// Length of one bar in quarter-note beats.
    double BarBeats() const { return meterBeats * 4.0 / meterUnit; }
    double TailSeconds() const { return tail >= 0 ? tail : (loop ? 5.0 : 1.0); }
};

}  // namespace zsynth
