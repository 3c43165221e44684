/*
 * Serves string settings from JSON files in two steps: a fetch reads them into a waiting set, and
 * an activation moves that set to where lookups can see it. One static State holds the defaults,
 * both sets and the fetch status, and every public function works on it. Both steps are posted to
 * the main thread, so activation belongs in or after the fetch's callback. A lookup tries the
 * active values, then the defaults, and ends with an empty value.
 */
#include "engine/device/RemoteConfig.h"
#include <charconv>
#include <cctype>
#include <filesystem>
#include <optional>
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Reset.h"
#include "engine/net/Http.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace engine::device {
namespace {

constexpr const char* FileName = "remote_config.json";
using Values = std::map<std::string, std::string>;

struct State {
    Values defaults;
    Values active;
    std::optional<Values> fetched;  // waiting for activation
    RemoteConfig::FetchStatus status = RemoteConfig::FetchStatus::NoFetchYet;
    std::chrono::system_clock::time_point fetchTime{};
};

State& S() {
    static State state;
    return state;
}

// Values are strings, as a remote config service hands them out; other JSON is kept as its text.
std::string AsText(const JsonValue& v) {
    // A dumped string would carry its JSON quotes, so strings are passed on as they are.
    if (v.IsString()) return v.AsString();
    return v.Dump();
}

// A missing file adds nothing; a present but broken one fails the whole fetch. A member with no
// value (null, which is also how a number beyond a double reads) is dropped on its own, so the
// key keeps its default or the value of the file beneath.
bool LayFile(const fs::path& path, Values& into) {
    std::optional<std::string> text = ReadTextFile(path);
    if (!text) return true;
    JsonParseResult parsed = JsonValue::Parse(*text);
    if (!parsed.ok || !parsed.value.IsObject()) {
        Log::Error(Str("remote config: ", path.string(), " is not a JSON object",
                       parsed.ok ? "" : ": ", parsed.error));
        return false;
    }
    for (const auto& [key, value] : parsed.value.members()) {
        if (value.IsNull()) {
            Log::Warning(Str("remote config: dropped the key ", key, " in ", path.string(),
                             ": no value (null, or a number out of range)"));
            continue;
        }
        // Keys are replaced whole: a nested object is stored as text and is not merged with the
        // one beneath.
        into[key] = AsText(value);
    }
    return true;
}

// The data file is laid second so that its keys win. With neither file present the result is an
// empty set, not nullopt: the fetch succeeds, and activating it clears the active values.
std::optional<Values> ReadAll() {
    Values values;
    if (!LayFile(Paths::ContentFolder() / FileName, values)) return std::nullopt;
    if (!LayFile(Paths::DataFolder() / FileName, values)) return std::nullopt;
    return values;
}

}  // namespace

bool RemoteConfig::Value::AsBool() const {
    std::string v;
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127, hence the cast.
    for (char c : value) v += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "true" || v == "1" || v == "yes" || v == "on";
}

long long RemoteConfig::Value::AsLong() const {
    long long out = 0;
    // Reads the leading number and ignores the rest: "12abc" gives 12 and "1.9" gives 1. Text that
    // does not start with a number, a leading space or plus sign, and a number out of range all
    // leave 0.
    std::from_chars(value.data(), value.data() + value.size(), out);
    return out;
}

double RemoteConfig::Value::AsDouble() const {
    double out = 0;
    std::from_chars(value.data(), value.data() + value.size(), out);
    return out;
}

void RemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) { S().defaults = std::move(defaults); }

void RemoteConfig::FetchAsync(std::function<void(bool success)> done) {
    // Set at once, so the status reads Pending until the posted task has run.
    S().status = FetchStatus::Pending;
    MainThread::Post([done = std::move(done)] {
        State& s = S();
        std::optional<Values> values;
        if (!Http::IsReachable()) {
            Log::Warning("remote config: fetch failed, offline");
        } else {
            values = ReadAll();
        }
        if (values) {
            s.fetched = std::move(values);
            s.status = FetchStatus::Success;
            s.fetchTime = std::chrono::system_clock::now();
        } else {
            // An earlier fetched set and its time stay as they were, so that set can still be
            // activated.
            s.status = FetchStatus::Failure;
        }
        if (done) done(s.status == FetchStatus::Success);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    MainThread::Post([done = std::move(done)] {
        State& s = S();
        bool activated = s.fetched.has_value();
        if (activated) {
            // The active set is replaced, not merged: a key absent from the new set falls back to
            // its default.
            s.active = std::move(*s.fetched);
            // A moved-from optional still holds a value. Without the reset the next activation
            // would report true and install the emptied map.
            s.fetched.reset();
        }
        if (done) done(activated);
    });
}

RemoteConfig::Value RemoteConfig::GetValue(std::string_view key) {
    const State& s = S();
    std::string k(key);
    if (auto it = s.active.find(k); it != s.active.end()) return {it->second, Source::Remote};
    if (auto it = s.defaults.find(k); it != s.defaults.end()) return {it->second, Source::Default};
    return {};
}

std::vector<std::string> RemoteConfig::Keys() {
    // The map sorts the keys and folds one that has both a default and an active value into a
    // single entry.
    Values all = S().defaults;
    for (const auto& [k, v] : S().active) all[k] = v;
    std::vector<std::string> keys;
    for (const auto& [k, v] : all) keys.push_back(k);
    return keys;
}

RemoteConfig::FetchStatus RemoteConfig::LastFetchStatus() { return S().status; }
std::chrono::system_clock::time_point RemoteConfig::LastFetchTime() { return S().fetchTime; }
void RemoteConfig::Reset() { S() = State{}; }
namespace { const ResetEntry reset{"device.remote-config", ResetPhase::Services, &RemoteConfig::Reset}; }

}  // namespace engine::device
