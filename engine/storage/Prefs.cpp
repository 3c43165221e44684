/*
 * Keeps preferences in memory as named int, float or string values, read from a JSON file on first
 * use and written back only by Save. Each public operation holds g_mutex for its whole run, and
 * those that read, change or save values load the file first if needed, so callers need no set-up
 * call. A file that is not a readable JSON object is moved aside and the values start empty.
 */
#include "engine/storage/Prefs.h"
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;

// Not recursive: LoadLocked and EnsureLoaded expect the caller to hold it already, and locking
// again inside them would deadlock.
std::mutex g_mutex;
bool g_loaded = false;
fs::path g_file;
// std::less<> lets a string_view be looked up without building a string. The map's order is also
// the order of keys in the saved file.
std::map<std::string, Value, std::less<>> g_values;

// Keeps a damaged file for a look later instead of overwriting it with the next save.
void MoveAside(const fs::path& file) {
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = file;
        aside += Str(".corrupt-", n);
        std::error_code ec;
        // A rename replaces an existing target, so this test is what keeps older copies: with
        // .corrupt-1 present, the file goes to .corrupt-2.
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        if (ec) Log::Error(Str("Prefs: cannot move ", file.string(), " aside: ", ec.message()));
        else Log::Error(Str("Prefs: moved the damaged file to ", aside.string()));
        return;
    }
    Log::Error(Str("Prefs: too many damaged copies next to ", file.string()));
}

std::optional<Value> FromJson(const JsonValue& j) {
    if (j.IsInt()) {
        int64_t v = j.AsInt();
        // 3000000000 is dropped here rather than wrapped to a negative int.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(v));
    }
    if (j.IsDouble()) {
        constexpr double Limit = 0x1.ffffffp+127;  // past this a double has no float to round to
        double d = j.AsDouble();
        // The negated form also refuses a NaN, which fails both comparisons.
        if (!(d > -Limit && d < Limit)) return std::nullopt;
        return Value(static_cast<float>(d));
    }
    if (j.IsString()) return Value(j.AsString());
    return std::nullopt;
}

void LoadLocked() {
    g_values.clear();
    g_file = Paths::DataFolder() / Prefs::FileName;
    // Set before reading, so a missing or damaged file is dealt with once and not on every later
    // call.
    g_loaded = true;
    std::error_code ec;
    // No file yet is the normal first run: the values stay empty and nothing is logged.
    if (!fs::exists(g_file, ec)) return;
    std::optional<std::string> text = ReadTextFile(g_file);
    JsonParseResult parsed;
    if (text) parsed = JsonValue::Parse(*text);
    // If the text could not be read, parsed still holds its default ok = false, so this one test
    // covers that case too.
    if (!parsed.ok || !parsed.value.IsObject()) {
        Log::Error(Str("Prefs: cannot read ", g_file.string(), ": ",
                       !text ? "unreadable" : (parsed.ok ? "not a JSON object" : parsed.error)));
        MoveAside(g_file);
        return;
    }
    // Members come in file order, so the last usable value of a repeated key wins.
    for (const auto& [key, j] : parsed.value.members()) {
        if (std::optional<Value> v = FromJson(j)) g_values.insert_or_assign(key, std::move(*v));
        else Log::Warning(Str("Prefs: dropped the key ", key, ": not an int, a float or a string in range"));
    }
}

void EnsureLoaded() {
    if (!g_loaded) LoadLocked();
}

template <class T>
void SetValue(std::string_view key, T value) {
    std::lock_guard lock(g_mutex);
    EnsureLoaded();
    auto it = g_values.find(key);
    // The key string is built only for a new entry. An existing one may change type, as when
    // SetString follows SetInt.
    if (it == g_values.end()) g_values.emplace(std::string(key), Value(std::move(value)));
    else it->second = std::move(value);
}

template <class T, class F>
T GetValue(std::string_view key, F fallback) {
    std::lock_guard lock(g_mutex);
    EnsureLoaded();
    auto it = g_values.find(key);
    if (it == g_values.end()) return T(fallback);
    // Types are not converted: GetFloat on a key stored as an int gives the fallback. A float 2
    // survives a save, as it is written as 2.0 and read back as a Double.
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : T(fallback);
}
}  // namespace

void Prefs::SetInt(std::string_view key, int value) { SetValue(key, value); }
int Prefs::GetInt(std::string_view key, int fallback) { return GetValue<int>(key, fallback); }
void Prefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }
float Prefs::GetFloat(std::string_view key, float fallback) { return GetValue<float>(key, fallback); }
void Prefs::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return GetValue<std::string>(key, fallback);
}

bool Prefs::HasKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    EnsureLoaded();
    return g_values.find(key) != g_values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    EnsureLoaded();
    if (auto it = g_values.find(key); it != g_values.end()) g_values.erase(it);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(g_mutex);
    // Loading first matters even though the values are about to go: with g_loaded still false, the
    // next call would read the old ones back from the file.
    EnsureLoaded();
    g_values.clear();
}

bool Prefs::Save() {
    std::lock_guard lock(g_mutex);
    // Sets g_file and brings in the stored values; otherwise a Save as the first call would have
    // no path and nothing to write.
    EnsureLoaded();
    JsonValue object = JsonValue::Object();
    // Map keys are unique, so Append can skip the search for duplicates.
    for (const auto& [key, v] : g_values)
        std::visit([&object, &name = key](const auto& x) { object.Append(name, JsonValue(x)); }, v);
    if (WriteFileAtomic(g_file, object.Dump(true))) return true;
    Log::Error(Str("Prefs: the preferences were not saved to ", g_file.string()));
    return false;
}

void Prefs::Load() {
    std::lock_guard lock(g_mutex);
    // Clears the map before reading, so unsaved changes are lost.
    LoadLocked();
}

void Prefs::Reset() {
    std::lock_guard lock(g_mutex);
    g_values.clear();
    // The path is worked out again at the next load, so a data folder moved in between is
    // followed.
    g_file.clear();
    g_loaded = false;
}
// Unsaved values go as they would with the process; the file is read again when next asked.
namespace { const ResetEntry reset{"storage.prefs", ResetPhase::Settings, &Prefs::Reset}; }

}  // namespace engine
