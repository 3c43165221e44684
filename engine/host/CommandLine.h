// The app's command line, shared by the windowed and the headless host.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Window sizes --size takes. The largest holds every display made so far (8K is 7680 x 4320)
/// and keeps a frame buffer at 256 MB; where a display is known the windowed host holds a
/// window to the largest mode it has.
inline constexpr int MinWindowWidth = 320, MinWindowHeight = 240;
inline constexpr int MaxWindowSide = 8192;

struct HostOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool nosound = false;
    bool offline = false;
    bool quiet = false;         // no log lines on the terminal (wins over verbose)
    bool verbose = false;       // every log line on the terminal, not only warnings and errors
    int frames = -1;            // headless: frames to run; -1 = until the app quits
    int width = 1024, height = 768;
    bool sizeGiven = false;     // --size asked for width x height (the default is not held to a display)
    std::string dataDir;
    std::string screenshot;     // headless: PNG of the last frame
    std::string script;         // headless: timed input script
    uint32_t seed = 12345;      // headless random seed
    std::vector<std::pair<std::string, std::string>> settings;  // --set key=value
};

/// False with a message for a bad command line.
bool ParseCommandLine(int argc, const char* const* argv, HostOptions& out, std::string& error);
std::string UsageText(const std::string& program);

}  // namespace engine
