// app/foundation/extensions/StorageManager.cpp
#include "app/foundation/extensions/StorageManager.h"
#include <climits>
#include <filesystem>
#include "app/foundation/extensions/ReadOperation.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;

namespace Library::Extensions {
namespace {

constexpr const char* StorageFolder = "Storage";
constexpr const char* ResourcesRoot = "Storage/";

struct Roots {
    std::string external;
    std::string internal;
};
std::optional<Roots> g_roots;

const engine::ResetEntry reset{"foundation.storage", engine::ResetPhase::Settings, [] { g_roots.reset(); }};

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

Roots& Taken() {
    // The content folder may be a URL (content reachable only through the web): joined as text,
    // so "scheme://" keeps both of its slashes.
    if (!g_roots)
        g_roots = Roots{WithSlash((engine::Paths::DataFolder() / StorageFolder).string()),
                        WithSlash(engine::Paths::ContentFolder().string()) + StorageFolder + "/"};
    return *g_roots;
}

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// "a/b/" and "a/b" name one folder.
fs::path Normal(const fs::path& p) {
    fs::path n = p.lexically_normal();
    return n.has_relative_path() && n.filename().empty() ? n.parent_path() : n;
}

// Whether target names something strictly inside root (or root itself when allowed), once the
// folders on the way are resolved as the file system will resolve them. The last part is left
// as it is: removing or replacing a link there touches the link, never what it points at.
bool LiesInside(const fs::path& root, const fs::path& target, bool allowRoot) {
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(Normal(root), ec);
    if (ec) return false;
    fs::path t = Normal(target);
    fs::path realParent = fs::weakly_canonical(t.parent_path(), ec);
    if (ec) return false;
    fs::path rel = (realParent / t.filename()).lexically_normal().lexically_relative(realRoot);
    if (rel.empty() || *rel.begin() == "..") return false;
    return allowRoot || rel != ".";
}

void Refuse(std::string_view what, std::string_view path, const std::string& root) {
    engine::Log::Error(engine::Str("StorageManager: refused to ", what, " ", path, ": it is not inside ", root));
}

// A path to write, delete or read under the writable root: absolute names itself, relative is
// taken from the root. Nothing (logged) unless it lies inside the root.
std::optional<fs::path> Writable(std::string_view path, std::string_view what, bool allowRoot = false) {
    const std::string& root = Taken().external;
    if (HasNul(path)) {
        Refuse(what, "a path with a NUL byte", root);
        return std::nullopt;
    }
    fs::path target = Normal(fs::path(root) / fs::path(path));  // "/" keeps an absolute path whole
    if (!LiesInside(root, target, allowRoot)) {
        Refuse(what, path, root);
        return std::nullopt;
    }
    return target;
}

// A relative path that does not climb out of whatever root it is joined to, checked on the text
// alone: the shipped roots may be a URL, and what they hold is ours.
bool StaysInside(std::string_view file, std::string_view root) {
    fs::path rel = fs::path(file).lexically_normal();
    if (HasNul(file) || rel.is_absolute() || (!rel.empty() && *rel.begin() == "..")) {
        Refuse("read", file, std::string(root));
        return false;
    }
    return true;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// "Storage/" + file, cut before the extension of its last part: the built-in assets are found
// without one. A dot in a folder name is not an extension.
std::string ResourcePath(std::string_view file) {
    std::string path = ResourcesRoot + std::string(file);
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot > slash + 1) path.resize(dot);
    return path;
}

std::optional<std::string> BuiltInText(std::string_view file) {
    if (!StaysInside(file, ResourcesRoot)) return std::nullopt;
    std::string path = ResourcePath(file);
    if (!engine::Resources::Find(path)) return std::nullopt;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text;
}

bool Remove(std::string_view path, bool folder) {
    const char* what = folder ? "delete the folder" : "delete";
    auto exists = [folder](const fs::path& p) { return folder ? IsFolder(p) : IsFile(p); };
    auto remove = [what](const fs::path& p) {
        std::error_code ec;
        if (IsFolder(p) && !fs::is_symlink(p, ec)) fs::remove_all(p, ec);
        else fs::remove(p, ec);
        if (ec) engine::Log::Error(engine::Str("StorageManager: cannot ", what, " ", p.string(), ": ", ec.message()));
        return !ec;
    };
    if (HasNul(path)) {
        Refuse(what, "a path with a NUL byte", Taken().external);
        return false;
    }
    // The path itself first (a full path, or one from the working folder), as long as it is
    // inside the root; then the path under the root.
    std::error_code ec;
    fs::path itself = fs::absolute(fs::path(path), ec);
    if (!ec && exists(itself) && LiesInside(Taken().external, itself, false)) return remove(itself);
    auto under = Writable(path, what);
    if (!under || !exists(*under)) return false;
    return remove(*under);
}

}  // namespace

std::string StorageManager::ExternalLocation() { return Taken().external; }
std::string StorageManager::InternalLocation() { return Taken().internal; }
std::string StorageManager::ResourcesLocation() { return ResourcesRoot; }

void StorageManager::Init(std::string folder) {
    Taken().external = WithSlash(std::move(folder));
    std::error_code ec;
    fs::create_directories(Taken().external, ec);
    if (ec) engine::Log::Error(engine::Str("StorageManager: cannot create ", Taken().external, ": ", ec.message()));
}

void StorageManager::TouchPath(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return;
    auto folder = Writable(path.substr(0, slash + 1), "create the folders of", true);
    if (!folder) return;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    if (ec) engine::Log::Error(engine::Str("StorageManager: cannot create ", folder->string(), ": ", ec.message()));
}

std::string StorageManager::GetNewFileName(std::string_view prepend, std::string_view append) {
    std::string name;
    do {
        int last = engine::Prefs::GetInt(LastGeneratedIndexKey, 0);
        if (last == INT_MAX) {
            engine::Log::Error("StorageManager: every file number has been handed out");
            return {};
        }
        engine::Prefs::SetInt(LastGeneratedIndexKey, last + 1);
        engine::Prefs::Save();
        name = engine::Str(prepend, last + 1, append);
    } while (IsFileExist(name));
    return name;
}

bool StorageManager::IsFileExist(std::string_view path) {
    if (HasNul(path)) return false;
    std::string p(path);
    return IsFile(p) || IsFile(Taken().internal + p) || IsFile(Taken().external + p);
}

void StorageManager::Write(std::string_view file, std::string_view data) {
    if (auto target = Writable(file, "write")) engine::WriteFileAtomic(*target, data);
}

void StorageManager::Write(std::string_view file, std::span<const uint8_t> data) {
    if (auto target = Writable(file, "write")) engine::WriteFileAtomic(*target, data);
}

std::optional<std::string> StorageManager::ReadNow(std::string_view file) {
    if (auto stored = Writable(file, "read"); stored && IsFile(*stored)) {
        auto text = engine::ReadTextFile(*stored);  // a failure is logged there
        if (!text) engine::Log::Error(engine::Str("StorageManager: cannot read ", stored->string()));
        return text;
    }
    return BuiltInText(file);
}

std::string StorageManager::ReadNow(std::string_view file, std::string_view defaultData) {
    return ReadNow(file).value_or(std::string(defaultData));
}

std::optional<std::vector<uint8_t>> StorageManager::ReadBytesNow(std::string_view file) {
    auto stored = Writable(file, "read");
    if (!stored || !IsFile(*stored)) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!engine::ReadFile(*stored, bytes)) {
        engine::Log::Error(engine::Str("StorageManager: cannot read ", stored->string()));
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<ReadOperation> StorageManager::Read(std::string_view file, std::string_view defaultData) {
    return std::make_shared<ReadOperation>(std::string(file), std::string(defaultData));
}

std::optional<std::string> StorageManager::GetFullPath(std::string_view file) {
    if (auto stored = StoredFile(file)) return stored;
    auto shipped = ShippedFile(file);
    if (shipped && IsFile(*shipped)) return shipped;
    engine::Log::Info(engine::Str(shipped.value_or(Taken().internal + std::string(file)), " Doesn't exist"));
    return std::nullopt;
}

std::optional<std::string> StorageManager::StoredFile(std::string_view file) {
    auto stored = Writable(file, "find");
    if (!stored || !IsFile(*stored)) return std::nullopt;
    return stored->string();
}

std::optional<std::string> StorageManager::ShippedFile(std::string_view file) {
    if (!StaysInside(file, Taken().internal)) return std::nullopt;
    return Taken().internal + std::string(file);
}

void StorageManager::EraseEverything() {
    const fs::path root = Taken().external;
    std::error_code ec;
    if (!IsFolder(root)) return;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        if (IsFolder(entry.path())) continue;  // a folder, or a link to one, stays with what it holds
        std::error_code rm;
        fs::remove(entry.path(), rm);
        if (rm) engine::Log::Error(engine::Str("StorageManager: cannot delete ", entry.path().string(), ": ", rm.message()));
    }
}

bool StorageManager::IsStorageEmpty() {
    std::error_code ec;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Taken().external, ec))
        if (IsFile(entry.path()) && ++files >= 2) return false;
    return true;
}

bool StorageManager::Delete(std::string_view path) { return Remove(path, false); }
bool StorageManager::DeleteDirectory(std::string_view path) { return Remove(path, true); }

}  // namespace Library::Extensions
