// app/foundation/extensions/DateTimeExtension.cpp
#include "app/foundation/extensions/DateTimeExtension.h"
#include <charconv>
#include "engine/core/Log.h"

namespace Library::Extensions {
namespace {
// The years 1..9999, the range a calendar date of ours can be written in.
constexpr int64_t MinSeconds = -62135596800LL;
constexpr int64_t MaxSeconds = 253402300799LL;
}  // namespace

int64_t DateTimeExtension::ToUnixTime(const engine::LocalDateTime& time, int millisecond) {
    int64_t ms = engine::Clock::ToLocalSeconds(time) * 1000 + millisecond;
    return ms / 1000;  // integer division truncates toward zero, as the stamps always did
}

int64_t DateTimeExtension::Now() { return engine::Clock::LocalSeconds(); }

engine::LocalDateTime DateTimeExtension::FromUnixTime(int64_t seconds) { return engine::Clock::FromLocalSeconds(seconds); }

engine::LocalDateTime DateTimeExtension::FromUnixTime(std::string_view text, const engine::LocalDateTime& fallback) {
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    if (seconds < MinSeconds || seconds > MaxSeconds) {
        engine::Log::Error(engine::Str("DateTimeExtension: ", seconds, " seconds is out of the date range"));
        return fallback;
    }
    return FromUnixTime(seconds);
}

}  // namespace Library::Extensions
