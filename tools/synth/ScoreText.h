// The small pieces of the score format's text: words, numbers, note values, music tokens, and
// where in which file we are, for messages.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zsynth {

struct MusicToken {
    std::string text;
    int line = 0;
};

/// The file and line being read; Fail() writes "file:line: message" and returns false.
struct ParsePlace {
    std::string name;
    int line = 0;
    std::string* error = nullptr;

    bool Fail(const std::string& message) const;
};

/// Plain decimal numbers in the C locale; a leading '+' is allowed.
bool ParseNumber(std::string_view text, double& value);
bool ParseInt(std::string_view text, int& value);

/// Cuts a comment: '#' at the start of a word followed by a blank or the end of the line, so
/// that "F#4" and the sharp degree "#4" stay words.
std::string StripComment(const std::string& line);
std::vector<std::string> SplitWords(const std::string& line);

/// Splits a line of notes: '[' and '(' stand alone; ']' and ')' begin a word carrying their suffix.
void TokenizeMusic(const std::string& line, int lineNumber, std::vector<MusicToken>& out);

/// "", "*3" or "x3" after a group or pattern name: how many times to play it.
bool ParseRepeat(std::string_view suffix, int& count);

/// A duration suffix such as "4", "8.", "8t", "2+8" in quarter-note beats.
bool ParseDuration(std::string_view text, double& beats);

}  // namespace zsynth
