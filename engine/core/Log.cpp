/*
 * Sends each log line to stderr, subject to a switch and a least level, and to the registered
 * sinks, which get it regardless of either. The sink list is guarded by one mutex, while the
 * console settings are atomics read without it. LogCapture is a sink that stores lines under its
 * own mutex.
 */
#include "engine/core/Log.h"
#include <atomic>
#include <cstdio>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::pair<int, Log::Sink>> g_sinks;
int g_nextId = 1;
std::atomic<bool> g_console{true};
std::atomic<LogLevel> g_consoleLevel{LogLevel::Info};
}  // namespace

// With the least level at Warning, Info is hidden while Warning and Error show.
bool Log::ShowsOnConsole(LogLevel level) { return g_console.load() && level >= g_consoleLevel.load(); }

void Log::Write(LogLevel level, std::string_view line) {
    std::string text(line);
    std::vector<Sink> sinks;
    {
        // The sinks are copied under the lock and called after it is released, so one that calls
        // AddSink or RemoveSink does not deadlock.
        std::lock_guard lock(g_mutex);
        for (auto& s : g_sinks) sinks.push_back(s.second);
    }
    if (ShowsOnConsole(level)) {
        const char* tag = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
        std::fprintf(stderr, "%s%s\n", tag, text.c_str());
    }
    for (auto& s : sinks) s(level, text);
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::SetConsole(bool on) { g_console = on; }
void Log::SetConsoleLevel(LogLevel least) { g_consoleLevel = least; }

int Log::AddSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sinks.emplace_back(g_nextId, std::move(sink));
    // Ids start at 1 and are never reused after a removal, since the counter only grows.
    return g_nextId++;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(g_mutex);
    std::erase_if(g_sinks, [id](auto& s) { return s.first == id; });
}

LogCapture::LogCapture() {
    _id = Log::AddSink([this](LogLevel l, const std::string& s) {
        // Sinks run on whichever thread logs, so lines can arrive while another thread reads them.
        std::lock_guard lock(_m);
        _lines.emplace_back(l, s);
    });
}
LogCapture::~LogCapture() { Log::RemoveSink(_id); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_m);
    std::vector<std::string> out;
    for (auto& l : _lines) out.push_back(l.second);
    return out;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::lock_guard lock(_m);
    std::vector<std::string> out;
    for (auto& l : _lines) if (l.first == level) out.push_back(l.second);
    return out;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_m);
    int n = 0;
    // Counts lines, not occurrences: a line "a a" adds 1 for "a". An empty text matches every
    // line.
    for (auto& l : _lines) if (l.second.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_m);
    _lines.clear();
}

}  // namespace engine
