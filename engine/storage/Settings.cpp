/*
 * Answers each lookup from two maps of text under one mutex: values put in by Set win, then those
 * merged from the two settings files, which are read on the first lookup that needs them. The
 * typed getters convert a copy of the text after the lock is released, so a value is parsed anew
 * on every read. Text that does not convert gives the fallback and goes through WarnUnreadable,
 * which takes the lock again.
 */
#include "engine/storage/Settings.h"
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <type_traits>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {
using Map = std::map<std::string, std::string, std::less<>>;

// Guards the four variables below. It is not recursive, so code that holds it must not call
// Lookup, WarnUnreadable or a public method that locks.
std::mutex g_mutex;
bool g_loaded = false;
Map g_fromFiles;
Map g_overrides;
std::set<std::string, std::less<>> g_warned;

void LoadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadTextFile(file);
    if (!text) return;
    JsonParseResult parsed = JsonValue::Parse(*text);
    if (!parsed.ok || !parsed.value.IsObject()) {
        Log::Error(Str("Settings: skipped ", file.string(), ": ", parsed.ok ? "not a JSON object" : parsed.error));
        return;
    }
    for (const auto& [key, v] : parsed.value.members()) {
        if (v.IsString()) g_fromFiles.insert_or_assign(key, v.AsString());
        else if (v.IsNumber() || v.IsBool()) g_fromFiles.insert_or_assign(key, v.Dump());
        else Log::Warning(Str("Settings: dropped ", key, " from ", file.string(), ": not a string, number or bool"));
    }
}

// The caller holds g_mutex. The content file is read before the data file because LoadFile
// overwrites keys already present, so for a key in both the data folder's value stays. Clearing
// g_warned lets a freshly read bad value be reported again.
void LoadLocked() {
    g_fromFiles.clear();
    g_warned.clear();
    LoadFile(Paths::ContentFolder() / Settings::FileName);
    LoadFile(Paths::DataFolder() / Settings::FileName);
    g_loaded = true;
}

std::optional<std::string> Lookup(std::string_view key) {
    std::lock_guard lock(g_mutex);
    // Overrides come first, so a key found here does not cause the files to be read.
    if (auto it = g_overrides.find(key); it != g_overrides.end()) return it->second;
    if (!g_loaded) LoadLocked();
    if (auto it = g_fromFiles.find(key); it != g_fromFiles.end()) return it->second;
    return std::nullopt;
}

// Once per key, so a knob read every frame does not flood the log.
void WarnUnreadable(std::string_view key, const std::string& text, const char* type) {
    std::lock_guard lock(g_mutex);
    if (!g_warned.emplace(key).second) return;
    Log::Warning(Str("Settings: ", key, " = \"", text, "\" is not ", type, "; using the default"));
}

template <class T>
T ReadNumber(std::string_view key, T fallback, const char* type) {
    std::optional<std::string> text = Lookup(key);
    if (!text) return fallback;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    T value{};
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars reads "inf" and "nan" too; no knob means either, so they get the default.
    bool finite = true;
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
    // The number must use up the whole text: for an int, "3.5" stops at the dot, so ptr is not end
    // and the fallback is returned. A number outside the range of T sets ec.
    if (ec != std::errc() || ptr != end || begin == end || !finite) {
        WarnUnreadable(key, *text, type);
        return fallback;
    }
    return value;
}
}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    std::optional<std::string> text = Lookup(key);
    return text ? *text : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) { return ReadNumber<int>(key, fallback, "a whole number"); }
float Settings::GetFloat(std::string_view key, float fallback) { return ReadNumber<float>(key, fallback, "a number"); }

bool Settings::GetBool(std::string_view key, bool fallback) {
    std::optional<std::string> text = Lookup(key);
    if (!text) return fallback;
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    WarnUnreadable(key, *text, "true or false");
    return fallback;
}

bool Settings::Has(std::string_view key) { return Lookup(key).has_value(); }

void Settings::Set(std::string_view key, std::string_view value) {
    std::lock_guard lock(g_mutex);
    g_overrides.insert_or_assign(std::string(key), std::string(value));
    // The new value gets its own warning if it is unreadable too.
    if (auto it = g_warned.find(key); it != g_warned.end()) g_warned.erase(it);
}

bool Settings::SetFromArgument(std::string_view argument) {
    // Only the first '=' splits: "a=b=c" sets a to "b=c", and "a=" sets an empty text, which Has
    // counts as present.
    size_t eq = argument.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        Log::Error(Str("Settings: expected key=value, got \"", argument, "\""));
        return false;
    }
    Set(argument.substr(0, eq), argument.substr(eq + 1));
    return true;
}

void Settings::Load() {
    std::lock_guard lock(g_mutex);
    LoadLocked();
}

void Settings::Clear() {
    std::lock_guard lock(g_mutex);
    g_overrides.clear();
    g_fromFiles.clear();
    g_warned.clear();
    // Without this the next Lookup would search an empty map instead of reading the files.
    g_loaded = false;
}
namespace { const ResetEntry reset{"storage.settings", ResetPhase::Settings, &Settings::Clear}; }

}  // namespace engine
