// What every fuzz target shares. Decoders that read a file get a scratch folder of their own
// process (the data and content folders point into it), and the log is quiet, so millions of
// runs neither litter the disk nor flood the terminal. Each target is one source file that
// includes this once.
#pragma once
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include "engine/core/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

/// Ends the run as a crash, so the fuzzer keeps the input, when a decoder breaks a promise that
/// is not a crash by itself (a written file that does not read back, a value out of range).
inline void Expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: expectation failed: %s\n", what);
    std::abort();
}

/// Log lines go to no terminal: a decoder that logs every bad input would spend the run printing.
inline void QuietLog() {
    static const bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
}

/// <scratch>/data and <scratch>/content exist and are the app's data and content folders.
/// Removed at exit; a crashing run leaves its folder behind for a look.
inline const fs::path& Scratch() {
    static const fs::path root = [] {
        QuietLog();
        std::string pattern = (fs::temp_directory_path() / "zorbel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("fuzz: mkdtemp");
            std::abort();
        }
        fs::path made(pattern);
        fs::create_directories(made / "data");
        fs::create_directories(made / "content");
        setenv("ZORBEL_DATA_DIR", (made / "data").c_str(), 1);
        setenv("ZORBEL_CONTENT_DIR", (made / "content").c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Scratch(), ec);
        });
        return made;
    }();
    return root;
}

inline fs::path DataFolder() { return Scratch() / "data"; }
inline fs::path ContentFolder() { return Scratch() / "content"; }

/// Empties a folder, so one input's leftovers (a file moved aside, a saved copy) cannot change
/// how the next input runs.
inline void EmptyFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
}

inline void WriteFile(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Expect(out.good(), "cannot write the input to the scratch folder");
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
