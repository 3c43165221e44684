#include "engine/host/CommandLine.h"
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!s[0] || *end || v < -1 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, HostOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) { error = a + " needs " + what; return nullptr; }
            return argv[++i];
        };
        if (a == "-h" || a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--windowed") o.fullscreen = false;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--nosound") o.nosound = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--frames") {
            const char* v = value("a number");
            if (!v) return false;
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
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 320 || h < 240 || w > 16384 || h > 16384) {
                error = "--size needs WIDTHxHEIGHT, at least 320x240";
                return false;
            }
            o.width = w;
            o.height = h;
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
    return "Usage: " + program + " [options]\n"
           "A coloring and drawing app for children.\n\n"
           "Options:\n"
           "  -h, --help            show this help and exit\n"
           "  --version             show the version and exit\n"
           "  --fullscreen          start in full screen\n"
           "  --windowed            start in a window (the default)\n"
           "  --size WxH            window size in pixels (default 1024x768)\n"
           "  --nosound             run without sound\n"
           "  --offline             make no network requests\n"
           "  --datadir DIR         keep the app's data in DIR instead of the XDG data folder\n"
           "  --set KEY=VALUE       override a setting\n"
           "  --headless            run without a window, with a fixed time step\n"
           "  --frames N            headless: stop after N frames\n"
           "  --seed N              headless: random seed\n"
           "  --script FILE         headless: play timed taps, drags and keys from FILE\n"
           "  --screenshot FILE     headless: save the last frame as a PNG\n"
           "  --quiet               log only to the log sinks, not to the terminal\n";
}

}  // namespace engine
