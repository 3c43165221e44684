/*
 * Turns script text into a list of commands, or into one error and no commands. Load reads the
 * file and passes its text to Parse, which cuts it into lines, drops comments, splits words and
 * checks the arguments for the command named. Times keep the unit they were written in until Frame
 * converts them for a given step.
 */
#include "engine/host/InputScript.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include "engine/core/Log.h"

namespace engine {
namespace {

// The views point into the caller's text and last only as long as it does, which is why Parse
// copies a file name into a string. Counting '\r' as a blank lets files with CRLF line ends parse
// the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool ParseNumber(std::string_view w, double& out) {
    if (w.empty()) return false;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    // from_chars stops at the first character that does not fit, so p == end demands the whole
    // word. It also accepts "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool ParseTime(std::string_view w, ScriptTime& out) {
    out.frames = !w.empty() && (w.back() == 'f' || w.back() == 'F');
    if (out.frames) w.remove_suffix(1);
    if (!ParseNumber(w, out.value) || out.value < 0 || out.value > 1e7) return false;
    // A frame count must be whole: "90f" passes and "1.5f" fails, while "1.5" is fine as seconds.
    return !out.frames || out.value == std::floor(out.value);
}

bool ParseCoord(std::string_view w, float& out) {
    double v = 0;
    if (!ParseNumber(w, v) || v < -1e6 || v > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

// Seconds round up to a frame and the result is at least 1. With a 1/60 s step, 0.51 is 30.6 steps
// and gives frame 31; both "0" and "0f" give frame 1.
int64_t ScriptTime::Frame(double step) const {
    if (frames) return std::max<int64_t>(1, static_cast<int64_t>(value));
    // A small slack so "at 0.5" lands on frame 30 of a 1/60 s step despite rounding.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(value / step - 1e-6)));
}

InputScript::Result InputScript::Parse(std::string_view text) {
    Result r;
    int lineNo = 0;
    // Clears the commands gathered so far, so a refused script cannot be played in part. lineNo is
    // captured by reference and names the line being read at the time of the call.
    auto fail = [&](std::string_view why) {
        r.ok = false;
        r.commands.clear();
        r.error = Str("line ", lineNo, ": ", why);
        return r;
    };
    size_t pos = 0;
    // With <=, text ending in a newline yields one more empty line, which is skipped. After a last
    // line without a newline, pos is size + 1 and the loop ends. Empty text parses as ok with no
    // commands.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        // The cut comes before the split into words, so a file name cannot contain '#'.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = Words(line);
        if (w.empty()) continue;

        ScriptCommand c;
        c.line = lineNo;
        if (w[0] != "at") return fail(Str("expected 'at TIME COMMAND', got '", w[0], "'"));
        if (w.size() < 3) return fail("expected 'at TIME COMMAND'");
        if (!ParseTime(w[1], c.at)) return fail(Str("bad time '", w[1], "' (seconds, or frames like 90f)"));
        std::string_view cmd = w[2];
        // Counts the words after the command. The branches compare it with what they need before
        // they read w[3] and beyond.
        size_t args = w.size() - 3;
        if (cmd == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (args != 2) return fail("tap needs X Y");
            if (!ParseCoord(w[3], c.x) || !ParseCoord(w[4], c.y)) return fail("tap needs numbers X Y");
        } else if (cmd == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            if (args != 5) return fail("drag needs X1 Y1 X2 Y2 DURATION");
            if (!ParseCoord(w[3], c.x) || !ParseCoord(w[4], c.y) || !ParseCoord(w[5], c.toX) ||
                !ParseCoord(w[6], c.toY))
                return fail("drag needs numbers X1 Y1 X2 Y2");
            if (!ParseTime(w[7], c.duration)) return fail(Str("bad drag duration '", w[7], "'"));
        } else if (cmd == "key") {
            c.kind = ScriptCommand::Kind::Key;
            if (args != 1) return fail("key needs one key name");
            auto k = KeyCodeFromName(w[3]);
            if (!k || *k == KeyCode::None) return fail(Str("unknown key '", w[3], "'"));
            c.key = *k;
        } else if (cmd == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            if (args != 1) return fail("screenshot needs one file name (no spaces)");
            c.file = std::string(w[3]);
        } else if (cmd == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
            if (args != 0) return fail("quit takes nothing after it");
        } else {
            return fail(Str("unknown command '", cmd, "'"));
        }
        r.commands.push_back(std::move(c));
    }
    r.ok = true;
    return r;
}

InputScript::Result InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Result r;
        r.error = Str("cannot read script '", path, "'");
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // The limit is 16777216 bytes, and a text of exactly that size still passes.
    if (text.size() > (1u << 24)) {
        Result r;
        r.error = Str("script '", path, "' is too large");
        return r;
    }
    return Parse(text);
}

}  // namespace engine
