// The user's key-value preferences: small numbers and texts the app keeps between runs.
#pragma once
#include <string>
#include <string_view>

namespace engine {

/// One JSON object in <data folder>/prefs.json. Every call is safe from any thread.
///
/// - Loaded by Load() (the host calls it at start) or, failing that, on first use.
/// - Written only by Save(), atomically: the host calls it at a clean quit, and code that must
///   not lose a value to a crash calls it right away. A value set and not saved dies with the
///   process.
/// - Each key has one type, the type it was last set with. A getter of another type gives its
///   fallback: GetInt of a key set with SetFloat returns the fallback, as a phone's
///   preferences do.
/// - A file that is not a JSON object is logged, renamed aside to prefs.json.corrupt-<n> (the
///   first n from 1 not taken) and the store starts empty. A single member of a type the store
///   cannot hold (a bool, an array, an integer beyond 32 bits, a number beyond float) is logged
///   and dropped.
class Prefs {
public:
    static constexpr const char* FileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes every key to the file the store was loaded from; false (logged) when it cannot.
    static bool Save();
    /// Reads the file again, dropping what is in memory. The file is the one in the data
    /// folder of this moment; later saves go there too.
    static void Load();
    /// Forgets the memory state without saving; the next use loads again. For tests.
    static void Reset();
};

}  // namespace engine
