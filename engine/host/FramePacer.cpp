#include "engine/host/FramePacer.h"
#include <thread>

namespace engine {

namespace {
constexpr int UnknownRefreshHz = 60;
}

FramePacer::FramePacer()
    : _source{[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }} {}

double FramePacer::PeriodSeconds(int displayHz, int targetFrameRate) {
    int hz = displayHz > 0 ? displayHz : UnknownRefreshHz;
    if (targetFrameRate > 0 && targetFrameRate < hz) hz = targetFrameRate;
    return 1.0 / hz;
}

void FramePacer::WaitForNextFrame(double periodSeconds) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(periodSeconds));
    const Clock::time_point now = _source.now();
    if (!_started) {
        _started = true;
        _due = now;
    }
    _due += period;
    // Late: the next frame starts now and the grid with it, rather than rush to catch up.
    if (now > _due) _due = now;
    if (_due > now) _source.sleepUntil(_due);
}

}  // namespace engine
