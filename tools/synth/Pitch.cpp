/*
 * Turns note names, keys and scale degrees into MIDI numbers, and those into frequencies or names.
 * Note names and key tonics share the letter and accidental readers; DegreeToMidi then uses the
 * parsed key to pick a table of semitone steps. The parsers and DegreeToMidi report bad input by
 * returning false.
 */
#include "tools/synth/Pitch.h"

#include <cmath>

namespace zsynth {
namespace {

// Semitones above C. Only capitals count, which leaves 'b' free to mean a flat.
int LetterClass(char c) {
    switch (c) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// Reads "#", "##", "b", "bb" after the letter; returns the number of characters used.
size_t ReadAccidentals(std::string_view text, size_t pos, int& shift) {
    size_t start = pos;
    while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        shift += text[pos] == '#' ? 1 : -1;
        ++pos;
    }
    return pos - start;
}

// Semitones above the tonic, indexed by degree - 1.
constexpr int MajorSteps[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int MinorSteps[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int DorianSteps[] = {0, 2, 3, 5, 7, 9, 10};
constexpr int MixolydianSteps[] = {0, 2, 4, 5, 7, 9, 10};
constexpr int LydianSteps[] = {0, 2, 4, 6, 7, 9, 11};
constexpr int PentatonicSteps[] = {0, 2, 4, 7, 9};

}  // namespace

// Takes the whole text or fails. `midi` is written before the range check, so use it only when the
// result is true.
bool ParseNoteName(std::string_view text, int& midi) {
    if (text.empty()) return false;
    int pc = LetterClass(text[0]);
    if (pc < 0) return false;
    int shift = 0;
    size_t pos = 1 + ReadAccidentals(text, 1, shift);
    if (pos >= text.size()) return false;
    bool negative = false;
    if (text[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Exactly one digit must remain, so "C10" and "C4x" are refused.
    if (pos + 1 != text.size() || text[pos] < '0' || text[pos] > '9') return false;
    int octave = text[pos] - '0';
    if (negative) {
        if (octave != 1) return false;
        octave = -1;
    }
    // The octave belongs to the letter, before the accidentals: "Cb4" is 60 + 0 - 1 = 59. "G9"
    // gives 127, the top; "G#9" fails.
    midi = (octave + 1) * 12 + pc + shift;
    return midi >= 0 && midi <= 127;
}

// Takes fractions as well: 69.5 is a quarter tone above A4.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

bool ParseKey(std::string_view tonic, std::string_view mode, Key& key) {
    if (tonic.empty()) return false;
    int pc = LetterClass(tonic[0]);
    if (pc < 0) return false;
    int shift = 0;
    // Anything left after the accidentals, such as an octave, makes the tonic invalid.
    if (1 + ReadAccidentals(tonic, 1, shift) != tonic.size()) return false;
    // In C++ -1 % 12 is -1, so 12 is added and the remainder taken again: "Cb" becomes 11. The
    // tonic is stored before the mode is checked, so an unknown mode leaves `key` partly changed.
    key.tonic = ((pc + shift) % 12 + 12) % 12;
    if (mode == "major") key.mode = Mode::Major;
    else if (mode == "minor") key.mode = Mode::Minor;
    else if (mode == "dorian") key.mode = Mode::Dorian;
    else if (mode == "mixolydian") key.mode = Mode::Mixolydian;
    else if (mode == "lydian") key.mode = Mode::Lydian;
    else if (mode == "pentatonic") key.mode = Mode::Pentatonic;
    else return false;
    return true;
}

bool DegreeToMidi(const Key& key, int degree, int accidental, int octave, int octaveShift, int& midi) {
    const int* steps = MajorSteps;
    int count = 7;
    switch (key.mode) {
        case Mode::Major: steps = MajorSteps; break;
        case Mode::Minor: steps = MinorSteps; break;
        case Mode::Dorian: steps = DorianSteps; break;
        case Mode::Mixolydian: steps = MixolydianSteps; break;
        case Mode::Lydian: steps = LydianSteps; break;
        case Mode::Pentatonic: steps = PentatonicSteps; count = 5; break;
    }
    if (degree < 1 || degree > count) return false;
    // In D major, degree 3 in octave 4 is 60 + 2 + 4 = 66, F#4.
    midi = (octave + 1) * 12 + key.tonic + steps[degree - 1] + accidental + 12 * octaveShift;
    return midi >= 0 && midi <= 127;
}

// Black keys are spelled with sharps, so a Bb3 read by ParseNoteName comes back as "A#3".
std::string MidiToName(int midi) {
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    int pc = ((midi % 12) + 12) % 12;
    return std::string(names[pc]) + std::to_string(midi / 12 - 1);
}

}  // namespace zsynth
