// Whole-file reads and the one atomic write every save of the app goes through.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Replaces the file with the bytes so that a crash or a full disk never leaves it half
/// written: the bytes go to a temporary file in the same folder, which is flushed to disk,
/// renamed over the target, and the folder is flushed so the rename itself survives a crash.
/// Missing parent folders are created. On any failure the error is logged, the temporary
/// file is removed, the old file is left as it was and the result is false. The one failure
/// that comes after the rename (flushing the folder) is still reported as false, with the new
/// content already in place.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

/// WriteFileAtomic on the engine's worker (engine/core/Background.h), so no frame waits for the
/// flushes: `bytes` runs there first (an encode; nullopt writes nothing and fails), then the
/// write. `done` hears on the main thread whether the file was written. ReadFile and
/// WaitForWrite of the path wait for every such write of it asked so far; a scene is not
/// replaced until they have ended.
void WriteFileAtomicLater(const std::filesystem::path& path,
                          std::function<std::optional<std::vector<uint8_t>>()> bytes,
                          std::function<void(bool)> done = {});
/// Returns once every WriteFileAtomicLater of the path asked so far has ended.
void WaitForWrite(const std::filesystem::path& path);

/// As WriteFileAtomic, but never replaces a file: the flushed temporary takes the first
/// candidate name (asked for as attempt 0, 1, ...) that is free at that instant, the test and
/// the taking being one step, so two writers can never end up on one name. Candidates must
/// share the folder of the first; nullopt from the callback ends the search. The path taken,
/// or nullopt (logged) when none was free or the write failed, with nothing left behind.
std::optional<std::filesystem::path> CreateFileAtomic(
    std::span<const uint8_t> bytes, const std::function<std::optional<std::filesystem::path>(int attempt)>& candidate);

/// Reads the whole file into out (replacing its content). False when the file is missing
/// (quietly: "no saved file yet" is normal) or cannot be read (logged).
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out);
/// The whole file as bytes in a string; nullopt as ReadFile fails.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace engine
