// Plays an input script against the frame loop. Call Update once per frame, before the frame is
// stepped: commands due on that frame are injected so the frame's Input already sees them.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/host/InputScript.h"

namespace engine {

class ScriptPlayer {
public:
    /// step: the host's fixed frame time, which turns seconds into frames.
    explicit ScriptPlayer(std::vector<ScriptCommand> commands, double step = 1.0 / 60.0);

    /// Before each frame. A screenshot due on frame N is written at the next Update (or at
    /// Finish), once frame N has been drawn.
    void Update();
    /// Writes a screenshot still waiting for its frame (the run ended right after it).
    void Finish();

    /// Frames this player has started (1 after the first Update).
    int64_t frame() const { return _frame; }
    bool done() const { return _next >= _commands.size() && _pendingShots.empty(); }
    int screenshotsWritten() const { return _shots; }

private:
    void Play(const ScriptCommand& c);
    void WritePending();

    std::vector<ScriptCommand> _commands;  // sorted by frame, stable
    std::vector<int64_t> _frames;          // the frame of each command
    std::vector<std::string> _pendingShots;
    double _step;
    size_t _next = 0;
    int64_t _frame = 0;
    int _shots = 0;
};

}  // namespace engine
