// Runs the app with no window: a fixed 1/60 s step, a seeded random source and the audio clock
// driven by the frame loop, so every run is the same.
#pragma once
#include <functional>
#include <string>
#include "engine/host/CommandLine.h"

namespace engine {

class HeadlessHost {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    /// Resets the world, seeds the random source, sets the screen size, registers the content
    /// and loads firstScene (immediately, so the first frame already runs it); an empty name
    /// loads none.
    void Start(const HostOptions& options, const std::function<void()>& registerContent,
               const std::string& firstScene);
    void StepFrame();
    void RunFrames(int n);
    void RunSeconds(float seconds);
    /// Runs until the app asks to quit or maxFrames pass; false when it did not quit.
    bool RunUntilQuit(int maxFrames);
    /// OnAppQuit, then ends every routine and saves what the app keeps; the entities stay until
    /// the next Start.
    void Shutdown();

    int64_t frames() const { return _frames; }

private:
    int64_t _frames = 0;
    bool _running = false;
};

}  // namespace engine
