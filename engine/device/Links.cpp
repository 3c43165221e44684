/*
 * Opens web and mail links with the desktop's opener. Resolve turns a market link into a store
 * page built from the settings, and Checked lets through a short list of schemes or returns "",
 * which OpenUrl takes as a refusal. In a dry run the target is logged and counts as opened.
 */
#include "engine/device/Links.h"
#include <spawn.h>
#include <sys/wait.h>
#include <cctype>
#include <cerrno>
#include <thread>
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

extern char** environ;

namespace engine::device {
namespace {

constexpr const char* StoreUrlKey = "store.webUrl";
constexpr const char* DryRunKey = "links.dryRun";
constexpr const char* Opener = "xdg-open";
constexpr std::string_view MarketPrefix = "market://details?id=";
constexpr std::string_view OpenSchemes[] = {"http://", "https://", "mailto:"};

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool HasControlOrSpace(std::string_view url) {
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return true;
    }
    return false;
}

std::string Checked(std::string_view url) {
    if (url.empty() || HasControlOrSpace(url)) return "";
    for (std::string_view scheme : OpenSchemes)
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return std::string(url);
    return "";
}

bool Spawn(const std::string& url) {
    // The url is passed as one argument with no shell in between, so characters like & need no
    // quoting here.
    const char* argv[] = {Opener, url.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno.
    int err = posix_spawnp(&pid, Opener, nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (err != 0) {
        Log::Error(Str("links: cannot start ", Opener, ": error ", err));
        return false;
    }
    // The opener usually hands off to a browser and exits; reap it off the main thread.
    std::thread([pid] {
        int status = 0;
        // Without this wait the ended child would stay a zombie; a wait broken by a signal is
        // tried again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    // True means the opener was started, not that a page was shown.
    return true;
}

}  // namespace

std::string Links::Resolve(std::string_view url) {
    if (StartsWithNoCase(url, MarketPrefix)) {
        std::string id(url.substr(MarketPrefix.size()));
        std::string store = Settings::GetString(StoreUrlKey, "");
        if (id.empty() || store.empty()) return "";
        // The store address comes from a setting, so the joined url must pass the same check as a
        // direct one.
        return Checked(store + id);
    }
    return Checked(url);
}

bool Links::OpenUrl(std::string_view url) {
    std::string target = Resolve(url);
    if (target.empty()) {
        Log::Warning(Str("links: refused to open '", url, "'"));
        return false;
    }
    if (Settings::GetBool(DryRunKey, false)) {
        Log::Info(Str("links: would open ", target));
        return true;
    }
    Log::Info(Str("links: opening ", target));
    return Spawn(target);
}

}  // namespace engine::device
