/*
 * Breaks score text down in steps: a line loses its comment, is split into words or music tokens,
 * and the pieces are then read as numbers, repeat counts or note values. The functions share no
 * state. The Parse functions signal bad text by returning false without a message, and their
 * output may then hold a partial result, so callers use it only after true. ParsePlace::Fail is
 * where a message gets its file and line.
 */
#include "tools/synth/ScoreText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace zsynth {
namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// One note value: 1, 2, 4 ... 64, then dots, then an optional 't' for a triplet.
bool ParseDurationPart(std::string_view text, double& beats) {
    if (text.empty()) return false;
    size_t i = 0;
    // The bound of 1000 stops a long run of digits before the int can overflow; the leftover
    // digits then fail the checks below.
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1000) value = value * 10 + (text[i++] - '0');
    if (value != 1 && value != 2 && value != 4 && value != 8 && value != 16 && value != 32 && value != 64) return false;
    double add = 4.0 / value;
    beats = add;
    // Each dot adds half of what was added before: "8." is 0.5 + 0.25 = 0.75 beats.
    while (i < text.size() && text[i] == '.') {
        add *= 0.5;
        beats += add;
        ++i;
    }
    if (i < text.size() && text[i] == 't') {
        beats *= 2.0 / 3.0;
        ++i;
    }
    return i == text.size();
}

}  // namespace

bool ParsePlace::Fail(const std::string& message) const {
    if (error) {
        std::ostringstream s;
        s << name << ":" << line << ": " << message;
        *error = s.str();
    }
    return false;
}

bool ParseNumber(std::string_view text, double& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // from_chars takes no leading '+', so it was removed above. It does read "inf" and "nan",
    // which isfinite turns away, and the end check rejects trailing text such as "3x".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseInt(std::string_view text, int& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string StripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        bool wordStart = i == 0 || IsBlank(line[i - 1]);
        bool followedByBlank = i + 1 == line.size() || IsBlank(line[i + 1]);
        if (wordStart && followedByBlank) return line.substr(0, i);
    }
    return line;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

void TokenizeMusic(const std::string& line, int lineNumber, std::vector<MusicToken>& out) {
    std::string current;
    auto flush = [&] {
        if (!current.empty()) out.push_back({current, lineNumber});
        current.clear();
    };
    for (char c : line) {
        if (IsBlank(c)) {
            flush();
        } else if (c == '[' || c == '(') {
            flush();
            out.push_back({std::string(1, c), lineNumber});
        } else if (c == ']' || c == ')') {
            flush();
            // The bracket stays in the open word to collect what follows: "(C4 D4)*3" becomes "(",
            // "C4", "D4", ")*3".
            current.push_back(c);
        } else {
            current.push_back(c);
        }
    }
    flush();
}

bool ParseRepeat(std::string_view suffix, int& count) {
    count = 1;
    if (suffix.empty()) return true;
    if (suffix[0] != '*' && suffix[0] != 'x') return false;
    return ParseInt(suffix.substr(1), count) && count >= 1 && count <= 1000;
}

bool ParseDuration(std::string_view text, double& beats) {
    beats = 0;
    if (text.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t plus = text.find('+', start);
        std::string_view part = text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
        double b = 0;
        // An empty part fails here, so "4+" and "+4" are refused, while "2+8" sums to 2 + 0.5 =
        // 2.5 beats.
        if (!ParseDurationPart(part, b)) return false;
        beats += b;
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    return beats > 0;
}

}  // namespace zsynth
