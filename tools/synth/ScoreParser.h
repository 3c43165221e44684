// Reads our text score format (assets/audio/README.md) into a Score of timed note events.
#pragma once
#include <string>
#include <string_view>

#include "tools/synth/Score.h"
#include "tools/synth/ScoreText.h"  // ParseDuration

namespace zsynth {

class ScoreParser {
public:
    /// Parses a score file; `include` lines are resolved relative to the file's folder.
    static bool ParseFile(const std::string& path, Score& score, std::string& error);
    /// Parses score text; `name` prefixes error messages.
    static bool ParseText(std::string_view text, const std::string& name, const std::string& baseDir,
                          Score& score, std::string& error);
};

}  // namespace zsynth
