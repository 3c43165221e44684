// Plays the note words of one voice into timed events: notes, rests, chords, groups, patterns,
// step rows, bar checks and inline settings.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/Score.h"
#include "tools/synth/ScoreText.h"

namespace zsynth {

/// A voice as it plays: where it is and the settings its words change on the way.
struct VoiceState {
    int voice = 0;
    int instrument = 0;
    double pos = 0.0;  // quarter-note beats from the start
    int octave = 4;
    double velocity = 0.8;
    int transpose = 0;
    double duration = 1.0;  // the last duration written, used by notes without one
    double gate = 0.95;
    double humanize = 0.0;  // s
    double strum = 0.0;     // s between the notes of a chord, low to high
    double pan = 0.0;
    double gain = 1.0;
    double reverb = 0.0;
    double echo = 0.0;
    uint32_t random = 12345;
};

using PatternMap = std::map<std::string, std::vector<MusicToken>>;

class VoiceReader {
public:
    VoiceReader(Score& score, const PatternMap& patterns, ParsePlace& place)
        : _score(score), _patterns(patterns), _place(place) {}

    /// Adds the notes of `tokens` to the score, moving `st` along.
    bool Read(const std::vector<MusicToken>& tokens, VoiceState& st) { return Run(tokens, 0, tokens.size(), st, 0); }

private:
    bool Run(const std::vector<MusicToken>& tokens, size_t begin, size_t end, VoiceState& st, int depth);
    bool Note(const MusicToken& token, VoiceState& st);
    bool Steps(std::string_view text, VoiceState& st);
    bool Chord(const std::vector<MusicToken>& tokens, size_t begin, size_t close, VoiceState& st);
    bool Pitch(std::string_view text, const VoiceState& st, int& midi, bool& rest);
    bool NoteSuffix(std::string_view text, VoiceState& st, double& beats, double& velocity);
    bool Setting(std::string_view text, VoiceState& st);
    void AddEvent(VoiceState& st, int midi, double beats, double velocity);
    double Warp(double beat) const;
    bool Fail(const std::string& message) { return _place.Fail(message); }

    Score& _score;
    const PatternMap& _patterns;
    ParsePlace& _place;
};

}  // namespace zsynth
