/*
 * Steps the world by a fixed amount on a simulated clock, with no waiting between frames. Start
 * prepares the world, clock and services before it registers content and loads the scene; the run
 * methods all go through StepFrame, and Shutdown closes the run.
 */
#include "engine/host/HeadlessHost.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/HostServices.h"

namespace engine {

void HeadlessHost::Start(const HostOptions& options, const std::function<void()>& registerContent,
                         const std::string& firstScene) {
    World::Reset();
    MainThread::BindToCurrentThread();
    Random::InitState(options.seed);
    Screen::width = options.width;
    Screen::height = options.height;
    Time::targetFrameRate = 60;
    Time::simulatedClock = true;
    HostServices::Begin(options);
    // Headless sound follows the frame clock, so runs are exact and as fast as the CPU.
    audio::Install(!options.nosound, AudioOutput::Mode::Clock);
    _frames = 0;
    _running = true;
    // Content is registered after the command line's settings are applied and before the scene
    // load.
    if (registerContent) registerContent();
    if (firstScene.empty()) return;  // the caller loads its own (tests)
    if (!SceneManager::LoadScene(firstScene)) Log::Error(Str("first scene '", firstScene, "' did not load"));
}

void HeadlessHost::StepFrame() {
    World::Step(kStep);
    ++_frames;
}

void HeadlessHost::RunFrames(int n) {
    for (int i = 0; i < n; ++i) StepFrame();
}

// Adding 0.5 before the cast rounds to the nearest frame, so 0.5 s gives 30 even if the division
// lands just under it.
void HeadlessHost::RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5f)); }

bool HeadlessHost::RunUntilQuit(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        StepFrame();
        // Tested after the step, so a quit asked for in the last allowed frame still returns true.
        if (Application::quitRequested) return true;
    }
    return false;
}

void HeadlessHost::Shutdown() {
    // Makes a repeated call, or one without Start, do nothing.
    if (!_running) return;
    _running = false;
    World::NotifyQuit();
    World::EndRoutines();
    HostServices::End();
}

}  // namespace engine
