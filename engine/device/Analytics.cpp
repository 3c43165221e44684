#include "engine/device/Analytics.h"
#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <ctime>
#include <filesystem>
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace engine::device {
namespace {

constexpr const char* FileName = "analytics.jsonl";
constexpr const char* OldFileName = "analytics.1.jsonl";
constexpr uintmax_t RotateBytes = 8u << 20;  // keeps the local log from growing for ever

bool g_initialized = false;

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return Str(text, ".", ms / 100, (ms / 10) % 10, ms % 10, "Z");
}

// One write() with O_APPEND puts a whole line at the end, so a crash loses at most that line;
// the log is ours, not the user's work, and rewriting it atomically on every event would cost
// more than it saves.
bool AppendLine(const fs::path& path, const std::string& line) {
    std::error_code ec;
    if (fs::file_size(path, ec) > RotateBytes && !ec) fs::rename(path, path.parent_path() / OldFileName, ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
    return written == static_cast<ssize_t>(line.size());
}

}  // namespace

void Analytics::Initialize(std::function<void()> done) {
    MainThread::Post([done = std::move(done)] {
        g_initialized = true;
        if (done) done();
    });
}

bool Analytics::IsInitialized() { return g_initialized; }

void Analytics::LogEvent(std::string_view name, const Params& params) {
    if (!g_initialized) {
        Log::Warning(Str("analytics: dropped '", name, "' sent before initialization"));
        return;
    }
    JsonValue event = JsonValue::Object();
    event.Set("time", UtcNow());
    event.Set("event", name);
    JsonValue fields = JsonValue::Object();
    for (const auto& [key, value] : params) fields.Set(key, value);
    event.Set("params", std::move(fields));
    fs::path path = Paths::DataFolder() / FileName;
    if (!AppendLine(path, event.Dump() + "\n")) Log::Error(Str("analytics: cannot write ", path.string()));
}

void Analytics::Reset() { g_initialized = false; }
namespace { const ResetEntry reset{"device.analytics", ResetPhase::Services, &Analytics::Reset}; }

}  // namespace engine::device
