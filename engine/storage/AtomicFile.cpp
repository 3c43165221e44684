#include "engine/storage/AtomicFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::atomic<unsigned> g_tempCounter{0};

std::string ErrnoText(int err) { return std::strerror(err); }

// Writes all bytes, going on after short writes and signals.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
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
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot flush a folder at all; that is no failure of ours.
    return err == EINVAL || err == ENOTSUP ? 0 : err;
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::span<const uint8_t> bytes) {
    if (path.filename().empty()) {
        Log::Error(Str("AtomicFile: no file name in ", path.string()));
        return false;
    }
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Error(Str("AtomicFile: cannot create ", folder.string(), ": ", ec.message()));
            return false;
        }
    }
    // A name of our own per write, so two writers of one file never share a temporary.
    fs::path temp = folder / Str(".", path.filename().string(), ".tmp-", ::getpid(), "-", g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(Str("AtomicFile: cannot create ", temp.string(), ": ", ErrnoText(errno)));
        return false;
    }
    const char* step = nullptr;
    int err = 0;
    auto fail = [&](const char* what) { step = what; err = errno; };
    if (!WriteAll(fd, bytes.data(), bytes.size())) fail("write");
    else if (::fsync(fd) != 0) fail("flush");
    if (::close(fd) != 0 && !step) fail("close");
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) fail("rename");
    if (step) {
        Log::Error(Str("AtomicFile: ", step, " failed for ", path.string(), ": ", ErrnoText(err)));
        ::unlink(temp.c_str());
        return false;
    }
    if (int folderErr = SyncFolder(folder)) {
        Log::Error(Str("AtomicFile: cannot flush the folder of ", path.string(), ": ", ErrnoText(folderErr)));
        return false;
    }
    return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error(Str("AtomicFile: cannot open ", path.string(), ": ", ErrnoText(errno)));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error(Str("AtomicFile: not a regular file: ", path.string()));
        ::close(fd);
        return false;
    }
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

std::optional<std::string> ReadTextFile(const fs::path& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine
