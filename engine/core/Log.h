// The engine log: one line per call, to stderr and to the sinks (the log file, tests' captures).
// The terminal shows the lines at or above its level; the sinks get every line.
#pragma once
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);
/// Lines still go to the sinks when console output is off (the headless host's --quiet).
void SetConsole(bool on);
/// The least level the terminal shows while it is on: Info shows every line (--verbose).
void SetConsoleLevel(LogLevel least);
/// Whether a line of this level reaches the terminal now.
bool ShowsOnConsole(LogLevel level);
using Sink = std::function<void(LogLevel, const std::string&)>;
/// Adds a sink; returns an id for RemoveSink. Sinks run on the calling thread under a lock.
int AddSink(Sink sink);
void RemoveSink(int id);
}  // namespace Log

/// Concatenates its arguments with the "C" locale: Str("x = ", 1.5f) is "x = 1.5".
template <class... A>
std::string Str(const A&... a) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    (os << ... << a);
    return os.str();
}

/// Collects every log line while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogLevel level) const;
    /// Number of lines that contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    int _id;
    mutable std::mutex _m;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace engine
