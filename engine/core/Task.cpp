/*
 * Holds the coroutines waiting on a delay and resumes each on a later frame, once unscaled time
 * reaches its due time. A delay of 2000 ms scheduled at 3.5 s is due at 5.5 s, and a negative one
 * counts as 0.
 */
#include "engine/core/Task.h"
#include <vector>
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Internal.h"

namespace engine {
namespace {
struct PendingDelay {
    double due;
    int64_t frameAt;
    std::coroutine_handle<> h;
};
std::vector<PendingDelay> g_delays;
}  // namespace

void detail::ScheduleDelay(int64_t ms, std::coroutine_handle<> h) {
    g_delays.push_back({Time::unscaledTimeD + static_cast<double>(ms < 0 ? 0 : ms) / 1000.0, Time::frameCount, h});
}

void detail::ResumeDelays() {
    std::vector<std::coroutine_handle<>> due;
    std::erase_if(g_delays, [&](const PendingDelay& d) {
        if (Time::frameCount > d.frameAt && Time::unscaledTimeD + 1e-9 >= d.due) {
            due.push_back(d.h);
            return true;
        }
        return false;
    });
    // Resumed only after the list is pruned, because a resumed task may schedule another delay and
    // grow g_delays.
    for (auto h : due) Guard("delayed task", [&] { h.resume(); });
}

void detail::ResetDelays() {
    auto list = std::move(g_delays);
    g_delays.clear();
    for (auto& d : list) d.h.destroy();
}

}  // namespace engine
