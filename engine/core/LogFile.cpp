/*
 * Writes log lines to disk through a Writer that is registered as a sink of Log. A line is stamped
 * and added to a memory buffer, after a rotation if it would not fit, and a flush hands the buffer
 * to the file. The Writer's own mutex guards its file, buffer and size, and methods ending in
 * Locked expect it to be held; g_mutex guards which Writer is current. A failure travels up as
 * text, so that Write and Flush can log it once the Writer's mutex is free.
 */
#include "engine/core/LogFile.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include "engine/core/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Big enough that a busy frame's lines go out in one write, small enough to lose little when
// the process is killed.
constexpr size_t BufferBytes = 64 * 1024;

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::string Stamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    // Milliseconds within the current second: a count of 1700000000123 gives 123.
    auto ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
    return text;
}

fs::path Numbered(const fs::path& file, int n) { return fs::path(file.string() + "." + std::to_string(n)); }

class Writer {
public:
    Writer(fs::path file, size_t limit, int keep) : _file(std::move(file)), _limit(limit), _keep(keep) {}
    // Runs when the last shared_ptr goes, be it g_writer, the sink's lambda or a local copy. A
    // failure here is dropped, not logged.
    ~Writer() {
        std::string ignored;
        std::lock_guard lock(_m);
        FlushLocked(ignored);
        if (_f) std::fclose(_f);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Empty when the file is open, else why not.
    std::string Open() {
        std::error_code ec;
        if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), ec);
        if (ec) return Failure(ec.message());
        std::lock_guard lock(_m);
        if (!OpenLocked("a")) return Failure(std::strerror(errno));
        // What the file already holds counts towards the limit; a failed ftell gives -1, which
        // becomes 0.
        _size = static_cast<size_t>(std::max<long>(std::ftell(_f), 0));
        return {};
    }

    void Write(LogLevel level, const std::string& line) {
        std::string entry = Stamp() + " " + Tag(level) + ": " + line + "\n";
        std::string failure;
        {
            std::lock_guard lock(_m);
            if (!_f) return;
            // An empty file is not rotated, so a line longer than the limit still goes out whole.
            // With a limit of 100, a size of 90 and an entry of 20, the file rotates first.
            if (_size > 0 && _size + entry.size() > _limit) RotateLocked(failure);
            // A failed rotation leaves no file, and the line is then dropped.
            if (_f) {
                _buffer += entry;
                _size += entry.size();
                if (level != LogLevel::Info || _buffer.size() >= BufferBytes) FlushLocked(failure);
            }
        }
        // Said outside the lock: the warning comes back through this sink, which is closed by now.
        if (!failure.empty()) Log::Warning(failure);
    }

    void Flush() {
        std::string failure;
        {
            std::lock_guard lock(_m);
            FlushLocked(failure);
        }
        if (!failure.empty()) Log::Warning(failure);
    }

private:
    std::string Failure(const std::string& why) const {
        return Str("log: cannot write ", _file.string(), ": ", why, "; going on without a log file");
    }

    bool OpenLocked(const char* mode) {
        _f = std::fopen(_file.c_str(), mode);
        if (!_f) return false;
        std::setvbuf(_f, nullptr, _IONBF, 0);  // the buffer is ours
        // In append mode the starting position is up to the C library, and Open needs ftell to
        // report the end.
        std::fseek(_f, 0, SEEK_END);
        return true;
    }

    // Stops writing for good on a failure: one warning, then the terminal alone.
    void Break(std::string& failure, const std::string& why) {
        if (_f) std::fclose(_f);
        _f = nullptr;
        _buffer.clear();
        failure = Failure(why);
    }

    void FlushLocked(std::string& failure) {
        if (!_f || _buffer.empty()) return;
        size_t n = std::fwrite(_buffer.data(), 1, _buffer.size(), _f);
        // strerror reads errno before Break calls fclose, which could change it.
        if (n != _buffer.size()) return Break(failure, std::strerror(errno));
        _buffer.clear();
    }

    // Goes from the oldest file to the newest so that each target name is free: with keep = 2, .2
    // is deleted, .1 becomes .2 and the live file becomes .1. Flushing first puts the buffered
    // lines in the file they were counted for.
    void RotateLocked(std::string& failure) {
        FlushLocked(failure);
        if (!_f) return;
        std::fclose(_f);
        _f = nullptr;
        std::error_code ec;
        if (_keep > 0) {
            fs::remove(Numbered(_file, _keep), ec);
            for (int i = _keep - 1; i >= 1; --i)
                if (fs::exists(Numbered(_file, i), ec)) fs::rename(Numbered(_file, i), Numbered(_file, i + 1), ec);
            fs::rename(_file, Numbered(_file, 1), ec);
        }
        // Truncating covers both a failed rename and keep = 0: the file still stays small.
        if (!OpenLocked("w")) return Break(failure, std::strerror(errno));
        _size = 0;
    }

    std::mutex _m;
    const fs::path _file;
    const size_t _limit;
    const int _keep;
    std::FILE* _f = nullptr;
    std::string _buffer;
    size_t _size = 0;  // what the file holds, buffered bytes included
};

std::mutex g_mutex;
std::shared_ptr<Writer> g_writer;
int g_sink = 0;
fs::path g_current;

}  // namespace

bool LogFile::Open(const fs::path& file, size_t limitBytes, int keep) {
    // Must come before g_mutex is taken, since Close locks it too. If the new file then fails to
    // open, none is left open.
    Close();
    auto writer = std::make_shared<Writer>(file, limitBytes, keep);
    if (std::string failure = writer->Open(); !failure.empty()) {
        Log::Warning(failure);
        return false;
    }
    std::lock_guard lock(g_mutex);
    g_writer = writer;
    g_current = file;
    // The sink shares the writer, so a line being written on another thread outlives Close.
    g_sink = Log::AddSink([writer](LogLevel level, const std::string& line) { writer->Write(level, line); });
    return true;
}

// Copies the pointer under the lock and writes after it, so g_mutex is not held during disk work
// and a concurrent Close cannot destroy the Writer midway.
void LogFile::Flush() {
    std::shared_ptr<Writer> writer;
    {
        std::lock_guard lock(g_mutex);
        writer = g_writer;
    }
    if (writer) writer->Flush();
}

// Takes the sink away before the last flush. A second call finds no sink and a null writer, and
// does nothing.
void LogFile::Close() {
    std::shared_ptr<Writer> writer;
    {
        std::lock_guard lock(g_mutex);
        if (g_sink) Log::RemoveSink(g_sink);
        g_sink = 0;
        g_current.clear();
        writer = std::move(g_writer);
    }
    if (writer) writer->Flush();
}

fs::path LogFile::Current() {
    std::lock_guard lock(g_mutex);
    return g_current;
}

}  // namespace engine
