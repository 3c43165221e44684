// Remote configuration answered from local files: the shipped <content>/remote_config.json,
// with <data>/remote_config.json laid over it (a tester's or a test's own values).
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

class RemoteConfig {
public:
    /// Static: no value anywhere; Default: from SetDefaults; Remote: fetched and activated.
    enum class Source { Static, Default, Remote };
    enum class FetchStatus { Success, Failure, Pending, NoFetchYet };

    struct Value {
        std::string value;
        Source source = Source::Static;
        bool AsBool() const;  // "true"/"1"/"yes"/"on", any case
        long long AsLong() const;
        double AsDouble() const;
    };

    static void SetDefaults(std::map<std::string, std::string> defaults);

    /// Reads the files into the fetched set, which GetValue does not see until activated.
    /// Fails offline or when a file is there but is not a JSON object. A member that is null
    /// or a number beyond a double's range is logged and left out; the others still count. The callback (success
    /// flag) runs on the main thread at the next drain.
    static void FetchAsync(std::function<void(bool success)> done);
    /// Makes the fetched set the active one. The callback says whether anything new was
    /// activated (false when there was nothing fetched since the last activation).
    static void ActivateAsync(std::function<void(bool activated)> done);

    static Value GetValue(std::string_view key);
    /// Every key with a default or an active value, sorted.
    static std::vector<std::string> Keys();

    static FetchStatus LastFetchStatus();
    /// Time of the last successful fetch; the epoch before one.
    static std::chrono::system_clock::time_point LastFetchTime();

    /// Forgets defaults, fetched and active values (tests).
    static void Reset();
};

}  // namespace engine::device
