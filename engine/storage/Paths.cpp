/*
 * Works out the app's folders from environment variables, overrides set at run time and defaults,
 * and checks relative paths from outside before joining them to a root. Folders are computed anew
 * on each call, so a changed variable or override counts from the next call on; the only state
 * kept is the two overrides, under one mutex. DataFolder and LogFolder both ask MovedDataFolder
 * first, so they move together, and fall back to separate XDG folders.
 */
#include "engine/storage/Paths.h"
#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr const char* AppFolderName = "zorbel-coloring";

std::mutex g_mutex;
fs::path g_dataOverride;
fs::path g_contentOverride;

fs::path FromEnv(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset, so callers need only test for an empty
    // path.
    return v && *v ? fs::path(v) : fs::path();
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    size_t e = s.find_last_not_of(" \t\r");
    // For a blank string b is npos, which must be caught before substr, as that would throw.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// One XDG_PICTURES_DIR line of user-dirs.dirs: the value is "$HOME/..." or an absolute path.
fs::path PicturesFromUserDirs(const fs::path& file, const fs::path& home) {
    std::ifstream in(file);
    fs::path found;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || Trim(line.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
        std::string value = Trim(line.substr(eq + 1));
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        fs::path p;
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            if (!rest.empty() && rest[0] != '/') continue;  // "$HOMEX" is some other variable
            // The rest starts with a slash, and joining an absolute path would replace home
            // altogether; relative_path drops that slash. "$HOME/Art" thus gives home/Art.
            p = home / fs::path(rest).relative_path();
        } else {
            p = value;
        }
        // A relative value is skipped, and an earlier valid line still stands.
        if (!p.is_absolute()) continue;
        p = p.lexically_normal();
        // The second test spares "/" itself, which has no file name either.
        if (p.filename().empty() && p.has_relative_path()) p = p.parent_path();  // "/x/" -> "/x"
        found = p;  // the last line wins, as the shell reads it
    }
    return found;
}
}  // namespace

fs::path Paths::HomeFolder() {
    fs::path home = FromEnv("HOME");
    if (!home.empty()) return home;
    // With HOME unset or empty, the account database is asked.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return "/";
}

namespace {
// $<variable>/zorbel-coloring, else ~/<fallback>/zorbel-coloring.
fs::path XdgFolder(const char* variable, const fs::path& fallback) {
    fs::path xdg = FromEnv(variable);
    // The XDG rules say a relative value is invalid and is to be ignored.
    if (xdg.empty() || !xdg.is_absolute()) xdg = Paths::HomeFolder() / fallback;
    return xdg / AppFolderName;
}

// The data folder asked for by the environment or SetDataFolder(), or empty.
fs::path MovedDataFolder() {
    fs::path folder = FromEnv("ZORBEL_DATA_DIR");
    std::lock_guard lock(g_mutex);
    // The environment wins over the override. The lock covers the copy of g_dataOverride into the
    // return value.
    return folder.empty() ? g_dataOverride : folder;
}
}  // namespace

fs::path Paths::DataFolder() {
    fs::path folder = MovedDataFolder();
    if (folder.empty()) folder = XdgFolder("XDG_DATA_HOME", fs::path(".local") / "share");
    // The error_code overloads report a disk failure through ec instead of throwing, so the path
    // is returned either way.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) Log::Error(Str("Paths: cannot create the data folder ", folder.string(), ": ", ec.message()));
    }
    return folder;
}

fs::path Paths::LogFolder() {
    fs::path folder = MovedDataFolder();
    return folder.empty() ? XdgFolder("XDG_STATE_HOME", fs::path(".local") / "state") : folder;
}

void Paths::SetDataFolder(const fs::path& folder) {
    std::lock_guard lock(g_mutex);
    g_dataOverride = folder;
}

fs::path Paths::ContentFolder() {
    fs::path folder = FromEnv("ZORBEL_CONTENT_DIR");
    if (!folder.empty()) return folder;
    {
        std::lock_guard lock(g_mutex);
        if (!g_contentOverride.empty()) return g_contentOverride;
    }
    std::error_code ec;
    // Follows the running program rather than the working directory. For /opt/app/bin/game the
    // candidates are /opt/app/content and then /opt/app/share/zorbel-coloring/content.
    fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) exeDir = fs::current_path(ec);
    fs::path build = (exeDir / ".." / "content").lexically_normal();
    if (fs::is_directory(build, ec)) return build;
    return (exeDir / ".." / "share" / AppFolderName / "content").lexically_normal();
}

void Paths::SetContentFolder(const fs::path& folder) {
    std::lock_guard lock(g_mutex);
    g_contentOverride = folder;
}

fs::path Paths::PicturesFolder() {
    fs::path home = HomeFolder();
    fs::path config = FromEnv("XDG_CONFIG_HOME");
    if (config.empty() || !config.is_absolute()) config = home / ".config";
    fs::path found = PicturesFromUserDirs(config / "user-dirs.dirs", home);
    return found.empty() ? home / "Pictures" : found;
}

std::optional<fs::path> Paths::ResolveInside(const fs::path& root, const fs::path& relative) {
    const std::string& text = relative.native();
    // System calls take the path as a C string, so a NUL would cut it short and a different path
    // from the one checked would be opened.
    if (text.find('\0') != std::string::npos) {
        Log::Error("Paths: refused a path with a NUL byte");
        return std::nullopt;
    }
    // Must come before the join: base / rel with an absolute rel would discard base.
    if (relative.has_root_path()) {
        Log::Error(Str("Paths: refused the absolute path ", text, " under ", root.string()));
        return std::nullopt;
    }
    // After normalizing, any ".." left is at the front: that is exactly a climb out of root.
    fs::path rel = relative.lexically_normal();
    // "a/../../b" normalizes to "../b" and is refused, while "a/../b" becomes "b" and passes.
    // Whole components are compared, so a file named "..b" is no climb.
    if (!rel.empty() && *rel.begin() == "..") {
        Log::Error(Str("Paths: refused ", text, ": it leaves ", root.string()));
        return std::nullopt;
    }
    if (!rel.empty() && rel.filename().empty()) rel = rel.parent_path();  // "a/" -> "a"
    fs::path base = root.lexically_normal();
    // "a/.." normalizes to ".", which means root itself.
    if (rel.empty() || rel == ".") return base;
    return base / rel;
}

}  // namespace engine
