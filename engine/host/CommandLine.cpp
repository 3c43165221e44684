/*
 * Reads argv into HostOptions in one left-to-right pass and builds the help text. Fields are
 * written as options are met, so a repeated option keeps its last value, while --set entries pile
 * up in order. The first bad argument ends the pass with false and a message, and fields set
 * before it keep their values. The number helpers check the form of a whole string; limits that
 * belong to one option are tested where that option is handled.
 */
#include "engine/host/CommandLine.h"
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {
// Accepts a whole decimal string from -1 to 100000000. strtol stops at the first character it
// cannot use, so a non-zero *end refuses "12x"; the empty string needs its own test because end
// then points at the terminator too. The range is checked on the long, before the cast could cut
// it down.
bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!s[0] || *end || v < -1 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

// "WIDTHxHEIGHT" in plain digits, nothing before or after.
bool ParseSize(const std::string& s, int& w, int& h) {
    // Splitting at the first 'x' leaves any second one in the height part, where the digit test
    // refuses it: "1024x768x2" gives "1024" and "768x2".
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const std::string& digits, int& out) {
        // Six digits at most keeps std::stoi within int, as 999999 is the largest value it can
        // meet. Signs and blanks fail the digit test.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoi(digits);
        return true;
    };
    // w may already be written when the height turns out bad, so the outputs count only when this
    // returns true.
    return number(s.substr(0, x), w) && number(s.substr(x + 1), h);
}

std::string SizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, HostOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own ++i
        // then steps past it. The argument is taken as it stands, even with a leading dash:
        // "--datadir --quiet" names a folder "--quiet". On nullptr the error is already set and
        // the caller just returns false.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) { error = a + " needs " + what; return nullptr; }
            return argv[++i];
        };
        // Help and version only set flags and the pass goes on, so a bad option after --help still
        // makes the whole line fail.
        if (a == "-h" || a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--windowed") o.fullscreen = false;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--nosound") o.nosound = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--frames") {
            const char* v = value("a number");
            if (!v) return false;
            // ParseInt lets -1 through, which in HostOptions means running until the app quits, so
            // the sign is tested again here. Zero is accepted.
            if (!ParseInt(v, o.frames) || o.frames < 0) { error = "--frames needs a number >= 0"; return false; }
        } else if (a == "--seed") {
            const char* v = value("a number");
            if (!v) return false;
            int s = 0;
            if (!ParseInt(v, s) || s < 0) { error = "--seed needs a number >= 0"; return false; }
            o.seed = static_cast<uint32_t>(s);
        } else if (a == "--size") {
            const char* v = value("WIDTHxHEIGHT");
            if (!v) return false;
            // Parsed into locals so that a refused size leaves the width and height in o as they
            // were.
            int w = 0, h = 0;
            if (!ParseSize(v, w, h)) {
                error = std::string("--size needs WIDTHxHEIGHT in pixels, such as 1024x768 (got '") + v + "')";
                return false;
            }
            // Either side below its own minimum is enough to refuse: 320x200 has the width but not
            // the height.
            if (w < MinWindowWidth || h < MinWindowHeight) {
                error = "--size " + SizeText(w, h) + " is too small: the window is at least " +
                        SizeText(MinWindowWidth, MinWindowHeight);
                return false;
            }
            if (w > MaxWindowSide || h > MaxWindowSide) {
                error = "--size " + SizeText(w, h) + " is too large: the window is at most " +
                        SizeText(MaxWindowSide, MaxWindowSide);
                return false;
            }
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else if (a == "--datadir") {
            const char* v = value("a folder");
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--screenshot") {
            const char* v = value("a file");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--script") {
            const char* v = value("a file");
            if (!v) return false;
            o.script = v;
        } else if (a == "--set") {
            const char* v = value("key=value");
            if (!v) return false;
            const char* eq = std::strchr(v, '=');
            // The first '=' ends the key, so "a=b=c" sets a to "b=c". An empty key is refused, but
            // "a=" is accepted and gives an empty value.
            if (!eq || eq == v) { error = "--set needs key=value"; return false; }
            o.settings.emplace_back(std::string(v, eq), std::string(eq + 1));
        } else {
            error = "unknown option: " + a;
            return false;
        }
    }
    return true;
}

std::string UsageText(const std::string& program) {
    // The limits come from the constants the parser checks, so they follow a change there. The
    // default size is plain text and has to be kept in step with HostOptions by hand.
    return "Usage: " + program + " [options]\n"
           "A coloring and drawing app for children.\n\n"
           "Options:\n"
           "  -h, --help            show this help and exit\n"
           "  --version             show the version and exit\n"
           "  --fullscreen          start in full screen\n"
           "  --windowed            start in a window (the default)\n"
           "  --size WxH            window size in pixels (default 1024x768), from " +
           SizeText(MinWindowWidth, MinWindowHeight) + " up to\n"
           "                        the largest display mode (" + SizeText(MaxWindowSide, MaxWindowSide) +
           " with no display)\n"
           "  --nosound             run without sound\n"
           "  --offline             make no network requests\n"
           "  --datadir DIR         keep the app's data in DIR instead of the XDG data folder\n"
           "  --set KEY=VALUE       override a setting\n"
           "  --headless            run without a window, with a fixed time step\n"
           "  --frames N            headless: stop after N frames\n"
           "  --seed N              headless: random seed\n"
           "  --script FILE         headless: play timed taps, drags and keys from FILE\n"
           "  --screenshot FILE     headless: save the last frame as a PNG\n"
           "  --verbose             show every log line in the terminal, not only warnings and errors\n"
           "  --quiet               show no log lines in the terminal\n"
           "\n"
           "Every log line also goes to " + program + ".log in $XDG_STATE_HOME/" + program + "\n"
           "(default ~/.local/state/" + program + "), or in the data folder when --datadir moves it.\n";
}

}  // namespace engine
