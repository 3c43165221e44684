// The local wall clock, read through one injectable source so tests can set the date.
#pragma once
#include <cstdint>
#include <functional>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;   // month 1..12
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;                      // 0 = Sunday
    int dayOfYear = 1;                      // 1..366
};

namespace Clock {
/// The current local date and time.
LocalDateTime Now();
/// Local clock seconds since 1970-01-01 00:00:00 (the local time read as if it were UTC).
int64_t LocalSeconds();
/// Real seconds since 1970-01-01 00:00:00 UTC.
int64_t UtcSeconds();
/// Replaces the source: it returns local-clock seconds (as LocalSeconds does). Empty restores
/// the system clock.
void SetSource(std::function<int64_t()> localSeconds);
/// A fixed local date for tests.
void SetFixed(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
/// The dates a LocalDateTime stands for: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
inline constexpr int64_t MinLocalSeconds = -62135596800;
inline constexpr int64_t MaxLocalSeconds = 253402300799;
/// Defined for every input: seconds outside [MinLocalSeconds, MaxLocalSeconds] give the
/// nearest end of that range, so a date read from a file can never overflow a field.
LocalDateTime FromLocalSeconds(int64_t s);
/// Exact for the dates FromLocalSeconds gives; any other fields still give a defined number.
int64_t ToLocalSeconds(const LocalDateTime& t);
}  // namespace Clock

}  // namespace engine
