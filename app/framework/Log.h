// app/framework/Log.h
#pragma once
#include <functional>
#include <string_view>

namespace VazeDuzOzadiv {

/// The framework's own log lines, prefixed "Plugin Manager: " and switched off as a whole by the
/// live facade's showLog. Without a facade nothing is written.
class Log {
public:
    static constexpr const char* Prefix = "Plugin Manager: ";

    static void Print(std::string_view text);
    /// Written as an ordinary line too: the framework never used the error level for these.
    static void PrintError(std::string_view text);

    /// The live facade hands in how to read its showLog; an empty function means no facade.
    /// The function should read false once the facade is gone.
    static void SetShowLogSource(std::function<bool()> source);
    static bool IsEnabled();
};

}  // namespace VazeDuzOzadiv
