// Temporary folders and environment variables that put themselves back.
#pragma once
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include "engine/storage/AtomicFile.h"
#include "tests/support/ScopedEnv.h"

namespace storage_test {

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, which
        // then holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-storage-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // Each object owns its folder; a copy would remove it while the other still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

using test_support::ScopedEnv;

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    engine::WriteFileAtomic(path, text);
}

inline std::string ReadText(const std::filesystem::path& path) {
    // The marker makes an absent file show up as such in a failed comparison.
    return engine::ReadTextFile(path).value_or("<missing>");
}

}  // namespace storage_test
