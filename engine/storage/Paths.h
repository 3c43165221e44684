// The app's folders on disk, and the one check every path built from outside text goes through.
#pragma once
#include <filesystem>
#include <optional>

namespace engine {

class Paths {
public:
    /// Where user data lives (preferences, saved pictures, records). The first of:
    ///   1. env ZORBEL_DATA_DIR (so a test run can never reach a real home),
    ///   2. SetDataFolder() (the app's --datadir),
    ///   3. $XDG_DATA_HOME/zorbel-coloring, $XDG_DATA_HOME taken only when absolute,
    ///   4. ~/.local/share/zorbel-coloring.
    /// The folder is created when missing; a failure to create it is logged and the path
    /// still returned, so the write that follows fails and reports it.
    static std::filesystem::path DataFolder();
    /// An empty path forgets the override.
    static void SetDataFolder(const std::filesystem::path& folder);

    /// Where the log file goes. The first of:
    ///   1. the data folder, when env ZORBEL_DATA_DIR or SetDataFolder() moved it: a test run or
    ///      a run kept in one folder leaves nothing in the real home, and its log is found
    ///      beside what it wrote,
    ///   2. $XDG_STATE_HOME/zorbel-coloring, $XDG_STATE_HOME taken only when absolute,
    ///   3. ~/.local/state/zorbel-coloring.
    /// Not created here: the log file makes it, and says so once when it cannot.
    static std::filesystem::path LogFolder();

    /// The shipped, read-only content. The first of:
    ///   1. env ZORBEL_CONTENT_DIR,
    ///   2. SetContentFolder(),
    ///   3. <folder of the running program>/../content, when it exists (a build tree),
    ///   4. <folder of the running program>/../share/zorbel-coloring/content (an install).
    /// Never created.
    static std::filesystem::path ContentFolder();
    static void SetContentFolder(const std::filesystem::path& folder);

    /// The user's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
    /// (default ~/.config), with a leading $HOME expanded; else ~/Pictures. Never created.
    static std::filesystem::path PicturesFolder();

    /// The home folder: $HOME, else the account's home, else "/".
    static std::filesystem::path HomeFolder();

    /// root / relative, normalized, for a relative path that comes from outside text (a file
    /// name in a record, a download, a catalog entry). Refuses with a logged error and nullopt
    /// an absolute path, a path that climbs out of root with "..", and a NUL byte. The check is
    /// on the text only: links inside root are trusted. An empty relative gives root itself.
    static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                              const std::filesystem::path& relative);
};

}  // namespace engine
