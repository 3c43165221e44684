// Timed input for headless runs and tests: taps, drags and keys a person would make, written as
// text so a run can be replayed exactly.
//
// One command per line; blank lines and text after '#' are ignored:
//
//     at 1.5 tap 512 384               # left tap at window pixel (512, 384)
//     at 2.0 drag 100 100 400 100 0.5  # press at (100,100), move to (400,100) over 0.5 s, release
//     at 3 key Escape                  # press and release a key (names as KeyCodeName gives them)
//     at 4 screenshot out.png          # save the frame shown at that time as a PNG
//     at 5 quit                        # ask the app to quit
//
// Times are seconds from the start of the run, or frames with an 'f' suffix ("at 90f", a drag
// over "30f"). Coordinates are window pixels with the origin at the TOP left, as one reads them
// off a screenshot; the player turns them into the engine's bottom-left screen pixels. Commands
// need not be in time order; ties play in the order written. A script with any bad line is
// refused as a whole, with one error naming the first bad line.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "engine/input/KeyCode.h"

namespace engine {

/// A time written in the script: seconds, or a frame number.
struct ScriptTime {
    double value = 0;
    bool frames = false;
    /// The 1-based frame this lands on with the given step: the first frame whose end time
    /// (frame * step) reaches it.
    int64_t Frame(double step) const;
};

struct ScriptCommand {
    enum class Kind { Tap, Drag, Key, Screenshot, Quit };
    Kind kind = Kind::Tap;
    ScriptTime at;
    float x = 0, y = 0;          // top-left window pixels
    float toX = 0, toY = 0;      // drag end
    ScriptTime duration;         // drag
    KeyCode key = KeyCode::None;
    std::string file;            // screenshot
    int line = 0;
};

class InputScript {
public:
    struct Result {
        bool ok = false;
        std::vector<ScriptCommand> commands;  // in the order written
        std::string error;                    // "line N: ..." when not ok
    };

    static Result Parse(std::string_view text);
    /// Reads and parses a file; a missing or unreadable file is an error like a bad line.
    static Result Load(const std::string& path);
};

}  // namespace engine
