// The app's log on disk: every line of every level, with its time, in one file that never grows
// past its limit. Rules:
// - Lines are buffered in memory and written when the buffer fills, so logging costs a frame no
//   disk wait; a warning or an error is flushed at once, so the lines before a crash are kept.
// - Before a line would take the file past the limit, the file rotates: name.log becomes
//   name.log.1, name.log.1 becomes name.log.2 and so on up to `keep` old files, the oldest goes.
// - A folder or file that cannot be written is said once, as a warning, and the app goes on with
//   the terminal alone; so does a write that fails later (a full disk).
// - Any thread may log; the file is one sink of engine::Log, behind its own lock.
#pragma once
#include <cstddef>
#include <filesystem>

namespace engine::LogFile {

inline constexpr size_t DefaultLimitBytes = 1024 * 1024;
inline constexpr int DefaultKeep = 2;

/// Starts writing every log line to file (its folder is made when missing), after what it
/// already holds. Closes a file opened before. False, with one warning, when it cannot be opened.
bool Open(const std::filesystem::path& file, size_t limitBytes = DefaultLimitBytes, int keep = DefaultKeep);
/// Writes what is buffered.
void Flush();
/// Flushes and stops writing; the lines after go to the terminal only.
void Close();
/// The file being written, or empty.
std::filesystem::path Current();

}  // namespace engine::LogFile
