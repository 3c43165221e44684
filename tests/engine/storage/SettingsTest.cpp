/*
 * Exercises the static Settings store, which layers settings.json from a content folder, the same
 * file from a data folder, and values set in code, with later layers winning key by key. A getter
 * reads the value's text as the type it is asked for and returns the caller's fallback when the
 * key is missing or the text does not fit. The files are read on first access, so tests write them
 * before the first getter. Load reads them again and keeps the Set values, while Clear drops those
 * too.
 */
#include "engine/storage/Settings.h"
#include <gtest/gtest.h>
#include "StorageFixtures.h"
#include "engine/core/Log.h"

using engine::Settings;
using storage_test::ScopedEnv;
using storage_test::TempDir;
using storage_test::WriteText;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Clear(); }
    void TearDown() override { Settings::Clear(); }

    // Declared before the variables that take their paths, because members are initialized in
    // order of declaration.
    TempDir content, data;
    ScopedEnv contentEnv{"ZORBEL_CONTENT_DIR", content.path().string()};
    ScopedEnv dataEnv{"ZORBEL_DATA_DIR", data.path().string()};
};

TEST_F(SettingsTest, LayersContentThenDataThenSet) {
    WriteText(content / "settings.json",
              R"({"mail": "help@example.org", "delay": 3, "online": true, "scale": 0.5, "site": "https://a.example"})");
    // Replaces only two keys; mail, scale and site still come from the content layer.
    WriteText(data / "settings.json", R"({"delay": 10, "online": false})");
    EXPECT_EQ(Settings::GetString("mail"), "help@example.org");
    EXPECT_EQ(Settings::GetInt("delay"), 10);
    // The fallback is the opposite of the expected value, so a pass proves that the file was read.
    EXPECT_FALSE(Settings::GetBool("online", true));
    EXPECT_EQ(Settings::GetFloat("scale"), 0.5f);

    Settings::Set("online", "true");
    EXPECT_TRUE(Settings::GetBool("online"));
    // A reload picks up changed files, and the Set value stays on top.
    WriteText(data / "settings.json", R"({"delay": 20, "online": false, "site": "https://b.example"})");
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("delay"), 20);
    EXPECT_EQ(Settings::GetString("site"), "https://b.example");
    EXPECT_TRUE(Settings::GetBool("online"));
    Settings::Clear();
    // The Set value is gone, and false comes from the data file again, since the fallback would
    // give true.
    EXPECT_FALSE(Settings::GetBool("online", true));
}

TEST_F(SettingsTest, TextIsReadAsTheGetterAsks) {
    // An as... field counts only when its ...Ok flag is set; otherwise the getter must return the
    // fallback. asBool is used either way, because the bool fallback is derived from it.
    struct Case { const char* value; int asInt; float asFloat; bool asBool; bool intOk, floatOk, boolOk; };
    // The whole text must fit the type: "3 apples" is not 3, and "3.5" is a float but no int. As
    // booleans only 0, 1, true and false pass here. Infinities and nan are refused, although
    // strtof would take them.
    for (const Case& c : std::vector<Case>{
             {"3", 3, 3.0f, false, true, true, false},
             {"+4", 4, 4.0f, false, true, true, false},
             {"-2", -2, -2.0f, false, true, true, false},
             {"1", 1, 1.0f, true, true, true, true},
             {"0", 0, 0.0f, false, true, true, true},
             {"3.5", 0, 3.5f, false, false, true, false},
             {"true", 0, 0, true, false, false, true},
             {"false", 0, 0, false, false, false, true},
             {"3000000000", 0, 3e9f, false, false, true, false},  // beyond int
             {"3 apples", 0, 0, false, false, false, false},
             {"inf", 0, 0, false, false, false, false},
             {"-infinity", 0, 0, false, false, false, false},
             {"nan", 0, 0, false, false, false, false},
             {"1e39", 0, 0, false, false, false, false},  // beyond float
             {"", 0, 0, false, false, false, false},
         }) {
        Settings::Clear();
        Settings::Set("k", c.value);
        EXPECT_EQ(Settings::GetInt("k", 77), c.intOk ? c.asInt : 77) << c.value;
        EXPECT_EQ(Settings::GetFloat("k", 77), c.floatOk ? c.asFloat : 77) << c.value;
        // For "1" the fallback is false, so true must come from the text; for "3" the fallback is
        // true and must come back unchanged.
        EXPECT_EQ(Settings::GetBool("k", !c.asBool), c.boolOk ? c.asBool : !c.asBool) << c.value;
        // The raw text comes back whatever it holds. An empty value counts as present, so "x" is
        // not used.
        EXPECT_EQ(Settings::GetString("k", "x"), c.value);
    }
}

TEST_F(SettingsTest, UnreadableValueWarnsOncePerKey) {
    Settings::Set("delay", "soon");
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Settings::GetInt("delay", 2), 2);
    // Five failed reads leave one warning, so a getter called in a loop does not flood the log.
    EXPECT_EQ(log.Count("Settings: delay"), 1);
    EXPECT_FALSE(Settings::Has("missing"));
    EXPECT_EQ(Settings::GetInt("missing", 9), 9);
    EXPECT_EQ(log.Lines().size(), 1u);  // a missing key is no warning
}

TEST_F(SettingsTest, BadFilesAndMembersAreSkipped) {
    WriteText(content / "settings.json", R"({"a": "1", "nested": {"x": 1}, "list": [1], "none": null})");
    // The damage comes after a readable member, to show that a file is taken whole or not at all.
    WriteText(data / "settings.json", R"({"a": "2", broken)");
    engine::LogCapture log;
    EXPECT_EQ(Settings::GetString("a"), "1");  // the broken layer adds nothing
    EXPECT_FALSE(Settings::Has("nested"));
    EXPECT_FALSE(Settings::Has("list"));
    EXPECT_FALSE(Settings::Has("none"));
    EXPECT_TRUE(log.Contains("Settings: skipped"));
    // One each for the object, the list and the null, which have no plain text form.
    EXPECT_EQ(log.Count("Settings: dropped"), 3);
}

TEST_F(SettingsTest, CommandLineArgument) {
    EXPECT_TRUE(Settings::SetFromArgument("net.reachable=false"));
    // The split is at the first equals sign: the key is "url", and the later "a=b" stays in the
    // value.
    EXPECT_TRUE(Settings::SetFromArgument("url=https://x.example/?a=b"));
    // Nothing after the sign is a valid empty value. Refused below are a missing sign and an empty
    // key.
    EXPECT_TRUE(Settings::SetFromArgument("empty="));
    EXPECT_FALSE(Settings::GetBool("net.reachable", true));
    EXPECT_EQ(Settings::GetString("url"), "https://x.example/?a=b");
    EXPECT_TRUE(Settings::Has("empty"));
    engine::LogCapture log;
    EXPECT_FALSE(Settings::SetFromArgument("novalue"));
    EXPECT_FALSE(Settings::SetFromArgument("=x"));
    EXPECT_EQ(log.Count("expected key=value"), 2);
}

}  // namespace
