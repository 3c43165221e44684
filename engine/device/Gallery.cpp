/*
 * Saves pictures under the pictures folder once the permission kept in the settings allows it.
 * Album and file name go through CleanName, then CreateFileAtomic asks for candidate names until
 * one is free or the numbers run out. Results reach the caller through MainThread::Post, both for
 * success and for failure.
 */
#include "engine/device/Gallery.h"
#include <filesystem>
#include <optional>
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

namespace fs = std::filesystem;

namespace engine::device {
namespace {

constexpr const char* PermissionKey = "gallery.permission";
constexpr const char* AnswerKey = "gallery.permissionAnswer";
constexpr const char* DefaultFileName = "picture.png";
constexpr size_t MaxNameBytes = 120;
constexpr int MaxNumbered = 9999;

Permission ParsePermission(const std::string& text) {
    if (text == "denied") return Permission::Denied;
    if (text == "ask") return Permission::ShouldAsk;
    if (text != "granted") Log::Warning(Str("gallery: unknown permission '", text, "', taken as granted"));
    return Permission::Granted;
}

// Must give the words ParsePermission reads, because RequestPermission stores this text and
// CheckPermission parses it back.
const char* PermissionText(Permission p) {
    return p == Permission::Denied ? "denied" : (p == Permission::ShouldAsk ? "ask" : "granted");
}

// "name.png" -> "name (n).png"; a name with no extension (or only a leading dot) gets the number at the end.
std::string Numbered(const std::string& name, int n) {
    // The last dot counts: "a.tar.gz" with n = 2 becomes "a.tar (2).gz".
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return Str(name, " (", n, ")");
    return Str(name.substr(0, dot), " (", n, ")", name.substr(dot));
}

void Answer(Gallery::SaveCallback done, bool ok, std::string path) {
    if (done) MainThread::Post([done = std::move(done), ok, path = std::move(path)] { done(ok, path); });
}

}  // namespace

std::string Gallery::CleanName(std::string_view name) {
    std::string out;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        bool bad = u < 0x20 || u == 0x7f || c == '/' || c == '\\';
        out += bad ? '_' : c;
    }
    // Dropping leading dots stops ".." from climbing to the parent folder: "../x" is ".._x" by now
    // and ends as "_x", while ".." alone ends as "".
    size_t start = out.find_first_not_of(". ");
    if (start == std::string::npos) return "";
    out = out.substr(start);
    out.erase(out.find_last_not_of(' ') + 1);
    if (out.size() > MaxNameBytes) {
        // Keep the extension; cut the stem back to a whole UTF-8 character.
        size_t dot = out.rfind('.');
        // An ending of up to 10 bytes, dot included, counts as the extension. A longer one is cut
        // like the rest of the name, so it cannot use up the whole limit.
        std::string ext = dot != std::string::npos && out.size() - dot <= 10 ? out.substr(dot) : "";
        // With ".png" this leaves 116 bytes for the stem. keep is always below out.size() here, so
        // out[keep], the first byte dropped, exists.
        size_t keep = MaxNameBytes - ext.size();
        while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0) == 0x80) --keep;
        out = out.substr(0, keep) + ext;
    }
    return out;
}

void Gallery::SaveImageToGallery(std::span<const uint8_t> bytes, std::string_view album, std::string_view fileName,
                                 SaveCallback done) {
    if (CheckPermission() != Permission::Granted) {
        Log::Warning("gallery: no permission to save pictures");
        return Answer(std::move(done), false, "");
    }
    fs::path folder = Paths::PicturesFolder();
    std::string albumName = CleanName(album);
    // An album that cleans to nothing puts the picture straight into the pictures folder.
    if (!albumName.empty()) folder /= albumName;
    std::string name = CleanName(fileName);
    if (name.empty()) name = DefaultFileName;

    // The free name is taken in the same step as the file is made, so a second save (of this
    // app or another) can never land on it in between.
    std::optional<fs::path> path = CreateFileAtomic(bytes, [&](int n) -> std::optional<fs::path> {
        // n = 0 stands for the plain name; past MaxNumbered no name is offered and the save fails.
        if (n > MaxNumbered) return std::nullopt;
        return folder / (n == 0 ? name : Numbered(name, n));
    });
    if (!path) {
        Log::Error(Str("gallery: could not save ", name, " in ", folder.string()));
        return Answer(std::move(done), false, "");
    }
    Log::Info(Str("gallery: saved ", path->string()));
    Answer(std::move(done), true, path->string());
}

Permission Gallery::CheckPermission() { return ParsePermission(Settings::GetString(PermissionKey, "granted")); }

void Gallery::RequestPermission(std::function<void(Permission)> done) {
    Permission state = CheckPermission();
    if (state == Permission::ShouldAsk) {
        state = ParsePermission(Settings::GetString(AnswerKey, "granted"));
        if (state == Permission::ShouldAsk) state = Permission::Denied;  // a dismissed prompt is a no
        // Stored so that CheckPermission sees the answer from now on and a second request does not
        // ask again.
        Settings::Set(PermissionKey, std::string(PermissionText(state)));
    }
    if (done) MainThread::Post([done = std::move(done), state] { done(state); });
}

void Gallery::OpenAppSettings() { Log::Info("gallery: the app's settings page would open here"); }

}  // namespace engine::device
