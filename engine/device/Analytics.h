// Event log standing in for an analytics service: events go to a local JSON-lines file.
#pragma once
#include <functional>
#include <string_view>
#include "engine/storage/JsonValue.h"

namespace engine::device {

class Analytics {
public:
    using Params = JsonValue::Members;

    /// Completes on the next main-thread drain (the first frame after start). Calling it again
    /// is harmless and answers again.
    static void Initialize(std::function<void()> done);
    static bool IsInitialized();

    /// Appends {"time":..,"event":..,"params":{..}} as one line to "analytics.jsonl" in the
    /// data folder. Before initialization the event is dropped: callers check IsInitialized().
    static void LogEvent(std::string_view name, const Params& params = {});

    /// Back to not initialized (tests).
    static void Reset();
};

}  // namespace engine::device
