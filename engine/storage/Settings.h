// The app's configuration knobs (not user data): reachability, delays, addresses and the like.
#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Flat key-value configuration, read in layers where a later layer wins:
///   1. <content folder>/settings.json, shipped with the app;
///   2. <data folder>/settings.json, the user's machine;
///   3. Set() (tests, and the app's --set key=value), kept until Clear().
/// Each file is one JSON object of strings, numbers and bools; a missing file is fine, a
/// malformed one is logged and skipped, and a member of another type (null, array, object) is
/// logged and dropped. Files load on first use or at Load(). Every call is safe from any thread.
///
/// Values are kept as text and read as the getter asks: "3" serves GetInt and GetString alike.
/// A value that does not read as the asked type gives the fallback and one warning per key.
/// GetInt takes a whole number in the range of int only ("3", not "3.5"); GetFloat a finite
/// number in the range of float ("inf" and "nan" are unreadable); GetBool takes true/false/1/0.
class Settings {
public:
    static constexpr const char* FileName = "settings.json";

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static bool Has(std::string_view key);

    static void Set(std::string_view key, std::string_view value);
    /// Parses "key=value" (the text of --set); false, logged, when there is no '=' or no key.
    static bool SetFromArgument(std::string_view argument);
    /// Reads both files again; Set() values stay on top.
    static void Load();
    /// Forgets everything, Set() values included; the files load again on next use.
    static void Clear();
};

}  // namespace engine
