// Paces a real-time frame loop: one frame per period, the thread asleep in between.
//
// - The period is that of the lower of the display's refresh and the target frame rate.
// - Frames are due on a fixed grid (start + n periods), so a frame that takes a little long is
//   made up by a shorter sleep after it, and the rate holds on average.
// - After a frame that overruns its period the next one starts at once and the grid moves there:
//   the frames lost are not caught up in a burst.
// - The wait is a sleep until the due time, never a loop on the clock: the clock is read once
//   per frame. Clock and sleep are injectable so that tests can run the pacer on a fake clock.
#pragma once
#include <chrono>
#include <functional>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    struct Source {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    /// The steady clock and the thread's own sleep.
    FramePacer();
    explicit FramePacer(Source source) : _source(std::move(source)) {}

    /// Seconds per frame for a display refreshing at displayHz (0 or less: unknown, taken as 60)
    /// and a target frame rate (0 or less: the display's).
    static double PeriodSeconds(int displayHz, int targetFrameRate);

    /// Sleeps until the next frame is due. Call once a frame, after presenting.
    void WaitForNextFrame(double periodSeconds);
    /// Forgets the grid (after a pause, a resize): the next frame is due one period from its call.
    void Restart() { _started = false; }

private:
    Source _source;
    Clock::time_point _due{};
    bool _started = false;
};

}  // namespace engine
