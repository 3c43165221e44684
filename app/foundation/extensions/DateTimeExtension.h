// app/foundation/extensions/DateTimeExtension.h
#pragma once
#include <cstdint>
#include <string_view>
#include "engine/core/Clock.h"

namespace Library::Extensions {

/// Date-times as whole seconds since 1970-01-01 00:00:00. Callers pass the local time, so the
/// values count local-clock seconds (time stamps in file names rely on that).
class DateTimeExtension {
public:
    static inline const engine::LocalDateTime epoch{};

    /// Whole seconds from the epoch, truncated toward zero: half a second before it is 0.
    static int64_t ToUnixTime(const engine::LocalDateTime& time, int millisecond = 0);
    /// The local clock now, as ToUnixTime counts it.
    static int64_t Now();
    static engine::LocalDateTime FromUnixTime(int64_t seconds);
    /// Text that is not a whole number, or a number of seconds no date can hold, gives the
    /// fallback (the latter with a logged error).
    static engine::LocalDateTime FromUnixTime(std::string_view text, const engine::LocalDateTime& fallback);
};

}  // namespace Library::Extensions
