/*
 * Writes whole files by way of a flushed temporary and reads them back. The public writers all end
 * in WriteAndPlace, which either renames over the target or, in exclusive mode, tries candidate
 * names until one is free. Deferred writes go to Background under a key made from the path, and
 * ReadFile waits on that same key before it opens the file. Failures are logged here and reach the
 * caller as false or nullopt.
 */
#include "engine/storage/AtomicFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
// Tells apart the temporaries of one process, while the process id in the name tells processes
// apart; atomic because writes may run on the worker and other threads at once.
std::atomic<unsigned> g_tempCounter{0};

std::string ErrnoText(int err) { return std::strerror(err); }

// Writes all bytes, going on after short writes and signals.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // A short write is not an error: if 60 of 100 bytes went out, the next turn offers the
        // remaining 40. Empty data makes no call and succeeds.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// 0, or the errno of the failure.
int SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The error is saved before close, which may overwrite errno.
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot flush a folder at all; that is no failure of ours.
    return err == EINVAL || err == ENOTSUP ? 0 : err;
}

// The finished temporary goes in under a name that must still be free; the check and the
// move are one step. A file system without that rename (some network ones) gets a hard link.
int PlaceExclusive(const fs::path& temp, const fs::path& path) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only errors that mean the flag or call is unsupported go on to the link. EEXIST returns at
    // once, so that the caller can try its next name.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A hard link also fails with EEXIST when the name is taken, so nothing is replaced here
    // either.
    if (::link(temp.c_str(), path.c_str()) != 0) return errno;
    ::unlink(temp.c_str());
    return 0;
}

// Writes and flushes a temporary beside the first candidate, then puts it in place: over the
// target, or (exclusive) under the first candidate still free. The placed path, or nullopt.
std::optional<fs::path> WriteAndPlace(std::span<const uint8_t> bytes,
                                      const std::function<std::optional<fs::path>(int)>& candidate, bool exclusive) {
    std::optional<fs::path> path = candidate(0);
    if (!path || path->filename().empty()) {
        Log::Error(Str("AtomicFile: no file name in ", path ? path->string() : ""));
        return std::nullopt;
    }
    fs::path folder = path->parent_path();
    // A bare name such as "save.dat" has an empty parent, which could not be opened for the folder
    // flush.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Error(Str("AtomicFile: cannot create ", folder.string(), ": ", ec.message()));
            return std::nullopt;
        }
    }
    // A name of our own per write, so two writers of one file never share a temporary.
    fs::path temp = folder / Str(".", path->filename().string(), ".tmp-", ::getpid(), "-", g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(Str("AtomicFile: cannot create ", temp.string(), ": ", ErrnoText(errno)));
        return std::nullopt;
    }
    const char* step = nullptr;
    int err = 0;
    // Must be called right after the failing call, while errno is still its own. A non-null step
    // also marks the write as failed for the steps below.
    auto fail = [&](const char* what) { step = what; err = errno; };
    // The flush has to come before the rename; otherwise a crash could leave the final name on
    // content that never reached the disk.
    if (!WriteAll(fd, bytes.data(), bytes.size())) fail("write");
    else if (::fsync(fd) != 0) fail("flush");
    // Close runs after a failure too, but does not replace the first error.
    if (::close(fd) != 0 && !step) fail("close");
    if (!step && !exclusive && ::rename(temp.c_str(), path->c_str()) != 0) fail("rename");
    // Counting starts at 1 because candidate 0 is already in path; a taken name asks for the next
    // one and the same temporary is tried again.
    for (int attempt = 1; !step && exclusive; ++attempt) {
        err = PlaceExclusive(temp, *path);
        if (err == 0) break;
        if (err != EEXIST) {
            // The temporary lies in the first candidate's folder, and only that folder is flushed,
            // so a name elsewhere ends the search just as nullopt does.
            step = "create";
        } else if (!(path = candidate(attempt)) || (path->has_parent_path() ? path->parent_path() : ".") != folder) {
            step = "create";
            err = EEXIST;
        }
    }
    if (step) {
        Log::Error(Str("AtomicFile: ", step, " failed for ", path ? path->string() : folder.string(), ": ",
                       ErrnoText(err)));
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    if (int folderErr = SyncFolder(folder)) {
        Log::Error(Str("AtomicFile: cannot flush the folder of ", path->string(), ": ", ErrnoText(folderErr)));
        return std::nullopt;
    }
    return path;
}
}  // namespace

// The attempt number is ignored because a replacing write asks for a name just once.
bool WriteFileAtomic(const fs::path& path, std::span<const uint8_t> bytes) {
    return WriteAndPlace(bytes, [&](int) { return std::optional<fs::path>(path); }, false).has_value();
}

std::optional<fs::path> CreateFileAtomic(std::span<const uint8_t> bytes,
                                         const std::function<std::optional<fs::path>(int attempt)>& candidate) {
    return WriteAndPlace(bytes, candidate, true);
}

bool WriteFileAtomic(const fs::path& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

namespace {
// Normalizing lets "saves/./a.json" and "saves/a.json" share one key. It works on the text alone,
// so a relative and an absolute path to one file get different keys.
std::string WriteKey(const fs::path& path) { return "file:" + path.lexically_normal().string(); }
}  // namespace

// The job captures the path by value since it can outlive this call. A missing bytes function
// counts as nullopt, so the write fails.
void WriteFileAtomicLater(const fs::path& path, std::function<std::optional<std::vector<uint8_t>>()> bytes,
                          std::function<void(bool)> done) {
    Background::Run(
        WriteKey(path),
        [path, bytes = std::move(bytes)] {
            std::optional<std::vector<uint8_t>> b = bytes ? bytes() : std::nullopt;
            return b && WriteFileAtomic(path, std::span<const uint8_t>(*b));
        },
        std::move(done));
}

void WaitForWrite(const fs::path& path) { Background::Wait(WriteKey(path)); }

// Waiting first means a load sees the content of a save still queued. The output is cleared up
// front, so it is empty after any failure.
bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
    WaitForWrite(path);
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error(Str("AtomicFile: cannot open ", path.string(), ": ", ErrnoText(errno)));
        return false;
    }
    struct stat st {};
    // O_RDONLY opens folders as well, so they are turned away here. Checking the descriptor
    // ensures that the file checked is the file read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error(Str("AtomicFile: not a regular file: ", path.string()));
        ::close(fd);
        return false;
    }
    // The size is just a hint for the allocation; the loop reads until the end, even if the file
    // has grown since.
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error(Str("AtomicFile: read failed for ", path.string(), ": ", ErrnoText(errno)));
            ::close(fd);
            out.clear();
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}

// An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine
