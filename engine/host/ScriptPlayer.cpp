/*
 * Puts a script's commands in frame order once, then plays them through a cursor that only moves
 * forward. Each Update writes the screenshots still queued, advances the frame counter and plays
 * what is due. Screenshots alone wait in a queue; the other kinds act at once.
 */
#include "engine/host/ScriptPlayer.h"
#include <algorithm>
#include <numeric>
#include "engine/core/Application.h"
#include "engine/host/Screenshot.h"
#include "engine/input/InputInjector.h"

namespace engine {
namespace {
// Scripts are written in top-left pixels; the engine's screen origin is the bottom left.
Vector2 ToScreen(float x, float y) { return {x, static_cast<float>(Screen::height - 1) - y}; }
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, double step) : _step(step > 0 ? step : 1.0 / 60.0) {
    std::vector<size_t> order(commands.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<int64_t> frames(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) frames[i] = commands[i].at.Frame(_step);
    // Stable, so commands due on the same frame keep their script order. Indices are sorted so
    // that each frame number is worked out once.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a] < frames[b]; });
    for (size_t i : order) {
        _commands.push_back(std::move(commands[i]));
        _frames.push_back(frames[i]);
    }
}

void ScriptPlayer::Update() {
    // Must come before the new commands play: a shot queued in this call would otherwise be saved
    // before its frame is drawn.
    WritePending();
    ++_frame;
    while (_next < _commands.size() && _frames[_next] <= _frame) Play(_commands[_next++]);
}

void ScriptPlayer::Finish() { WritePending(); }

void ScriptPlayer::WritePending() {
    for (const std::string& file : _pendingShots)
        if (Screenshot::SaveWindow(file)) ++_shots;
    _pendingShots.clear();
}

void ScriptPlayer::Play(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Tap:
            InputInjector::Tap(ToScreen(c.x, c.y));
            break;
        case K::Drag: {
            // The 0.5 rounds only the seconds branch: 0.25 s at 1/60 is 15 + 0.5, cut to 15. A
            // duration that comes to 0 frames is raised to 1 below.
            int frames = static_cast<int>(c.duration.frames ? c.duration.value : c.duration.value / _step + 0.5);
            InputInjector::Drag(ToScreen(c.x, c.y), ToScreen(c.toX, c.toY), std::max(frames, 1));
            break;
        }
        case K::Key:
            InputInjector::Press(c.key);
            break;
        case K::Screenshot:
            _pendingShots.push_back(c.file);
            break;
        case K::Quit:
            Application::Quit();
            break;
    }
}

}  // namespace engine
