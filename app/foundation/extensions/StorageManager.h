// app/foundation/extensions/StorageManager.h
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Library::Extensions {

class ReadOperation;

/// The app's file storage under three roots, each ending in "/":
///   ExternalLocation   <data folder>/Storage/, writable: every write and delete goes here;
///   InternalLocation   <content folder>/Storage/, shipped with the app, read only;
///   ResourcesLocation  "Storage/", text assets built into the app, found by path without extension.
/// A stored file is named by a path relative to a root. The roots are taken on first use and
/// stay for the run unless Init moves the writable one.
///
/// Confinement: Write, Delete, DeleteDirectory and TouchPath take a path, relative to the
/// writable root or absolute, only when it lies inside that root once normalised and once the
/// folders on the way are resolved (a link inside the root that points out of it does not let a
/// write through). Anything else is refused with a logged error and nothing outside the root is
/// written or deleted, whatever a name from downloaded text says. The reads built on a root
/// (ReadNow, ReadBytesNow, GetFullPath, the asynchronous read) stay inside that root the same
/// way and treat a path that leaves it as missing.
class StorageManager {
public:
    static constexpr const char* LastGeneratedIndexKey = "lastGeneratedIndex";

    static std::string ExternalLocation();
    static std::string InternalLocation();
    static std::string ResourcesLocation();

    /// Makes the folder (with "/" appended when missing) the writable root and creates it.
    static void Init(std::string folder);
    /// Creates every folder of the path up to its last "/".
    static void TouchPath(std::string_view path);
    /// prepend + a number + append, where the number was never handed out before (the counter
    /// is saved before this returns, so a crash cannot hand it out again) and no file of that
    /// name exists under the path itself or either root. Empty, with a logged error, once the
    /// counter is spent.
    static std::string GetNewFileName(std::string_view prepend, std::string_view append);
    /// A regular file at the path itself, under the read-only root or under the writable root.
    static bool IsFileExist(std::string_view path);

    /// Replaces the file under the writable root with the text (UTF-8) or bytes, creating its
    /// folders; atomically, so a crash never leaves half a file.
    static void Write(std::string_view file, std::string_view data);
    static void Write(std::string_view file, std::span<const uint8_t> data);

    /// The text of the file under the writable root; else the built-in text asset at "Storage/"
    /// + file without its extension; else defaultData. A file that cannot be read is logged and
    /// gives defaultData. The read-only root is not consulted.
    static std::string ReadNow(std::string_view file, std::string_view defaultData);
    /// As above with no default: nothing when neither a file nor a text asset gives a text.
    static std::optional<std::string> ReadNow(std::string_view file);
    /// The bytes of the file under the writable root; nothing when missing or unreadable (logged).
    static std::optional<std::vector<uint8_t>> ReadBytesNow(std::string_view file);
    /// An unstarted asynchronous read; see ReadOperation.
    static std::shared_ptr<ReadOperation> Read(std::string_view file, std::string_view defaultData);

    /// The writable root + file when that file exists, else the read-only root + file when that
    /// exists; else logs "<read-only path> Doesn't exist" and gives nothing.
    static std::optional<std::string> GetFullPath(std::string_view file);

    /// Deletes every file directly in the writable root; sub-folders and what they hold stay.
    static void EraseEverything();
    /// True when the writable root directly holds fewer than two files.
    static bool IsStorageEmpty();
    /// Deletes the file at the path itself, else under the writable root; false when neither
    /// exists or the path lies outside the root.
    static bool Delete(std::string_view path);
    /// As Delete for a folder and everything in it.
    static bool DeleteDirectory(std::string_view path);

private:
    friend class ReadOperation;
    /// The writable root's path of the file when a file is there.
    static std::optional<std::string> StoredFile(std::string_view file);
    /// The read-only root + file, as text (that root may be a URL); nothing (logged) for a path
    /// that leaves the root.
    static std::optional<std::string> ShippedFile(std::string_view file);
};

}  // namespace Library::Extensions
