/*
 * Exercises the static Prefs store through its JSON file. Every test runs in a fresh temporary
 * folder named by an environment variable, and File() is the path the store uses there.
 * Prefs::Reset plays the part of a program restart: it drops the values in memory, and the next
 * access reads the file again. So a test saves before it resets when values must survive, and
 * writes the file by hand before the first access when it checks reading.
 */
#include "engine/storage/Prefs.h"
#include <gtest/gtest.h>
#include "StorageFixtures.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"

using engine::Prefs;
using storage_test::ReadText;
using storage_test::ScopedEnv;
using storage_test::TempDir;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so the variable already names this test's folder
    // when the store is emptied.
    void SetUp() override { Prefs::Reset(); }
    // Runs before the members are destroyed; the static store would otherwise carry this test's
    // values into the next one.
    void TearDown() override { Prefs::Reset(); }
    fs::path File() const { return tmp / "prefs.json"; }

    TempDir tmp;
    // Must stay below tmp, whose path it reads while being initialized. Destruction goes in
    // reverse, so the variable is put back before the folder is removed.
    ScopedEnv env{"ZORBEL_DATA_DIR", tmp.path().string()};
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
    Prefs::SetInt("stars", 42);
    // The lowest int, written as a subtraction because 2147483648 itself does not fit in an int.
    Prefs::SetInt("negative", -2147483647 - 1);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetFloat("whole", 2.0f);
    // The smallest normal float, where digits lost in the text would show at once.
    Prefs::SetFloat("tiny", 1.17549435e-38f);
    Prefs::SetString("name", "Zoë \"quoted\"\n");
    Prefs::SetString("empty", "");
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("stars"), 42);
    EXPECT_EQ(Prefs::GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2.0f);  // stays a float though it is whole
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(Prefs::GetString("name"), "Zoë \"quoted\"\n");
    // HasKey is asked because an empty string from a getter could also be a fallback.
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_NE(ReadText(File()).find("\"volume\": 0.1"), std::string::npos) << ReadText(File());
}

TEST_F(PrefsTest, TypesAreKept) {
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "7");
    // Getters do not convert: 2.5 is not cut to 2, "7" is not parsed, and the int 3 is not
    // widened. Each mismatch gives the caller's fallback, just as a missing key does.
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("missing", 5), 5);
    Prefs::SetFloat("i", 1.5f);  // setting with another type changes the key's type
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("i"), 1.5f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    // The type must survive the file too, so 2.5 still refuses to be read as an int after the
    // reload.
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
}

TEST_F(PrefsTest, DeleteAndUnsavedChanges) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never-there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::Reset();  // not saved: the file still has both
    EXPECT_TRUE(Prefs::HasKey("a"));
    // The removal has to reach the file as well, which the Save and Reset after it check.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, LoadReplacesMemoryWithTheFile) {
    storage_test::WriteText(File(), R"({"fromDisk": 7})");
    Prefs::SetInt("inMemory", 1);  // first use loads the file
    EXPECT_EQ(Prefs::GetInt("fromDisk"), 7);
    storage_test::WriteText(File(), R"({"fromDisk": 8})");
    // Load does not merge: the unsaved key goes, and 8 takes the place of 7.
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("fromDisk"), 8);
    EXPECT_FALSE(Prefs::HasKey("inMemory"));
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // A cut-off object, valid JSON whose root is not an object, an empty file, and bytes that are
    // no JSON.
    for (const char* bad : {"{\"stars\": 4", "[1, 2]", "", "\x01\x02garbage"}) {
        // Makes HasKey below load the file just written. Without it the empty store of the
        // previous round would answer and the new file would never be read.
        Prefs::Reset();
        storage_test::WriteText(File(), bad);
        engine::LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("stars")) << bad;
        EXPECT_TRUE(log.Contains("Prefs: cannot read")) << bad;
        EXPECT_FALSE(fs::exists(File()));
    }
    // Each damaged file got its own number, none was overwritten.
    EXPECT_EQ(ReadText(tmp / "prefs.json.corrupt-1"), "{\"stars\": 4");
    EXPECT_EQ(ReadText(tmp / "prefs.json.corrupt-2"), "[1, 2]");
    // Four rounds give four files, numbered in the order of the list above.
    EXPECT_TRUE(fs::exists(tmp / "prefs.json.corrupt-4"));
    Prefs::SetInt("stars", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("stars"), 1);
}

TEST_F(PrefsTest, MembersOfOtherTypesAreDropped) {
    // 3000000000 is above the int limit of 2147483647, 1e300 is above the float limit of about
    // 3.4e38, and 1e400 is beyond even a double. Such numbers are dropped, not clamped or wrapped.
    storage_test::WriteText(File(), R"({"ok": 1, "flag": true, "list": [1], "big": 3000000000, "nothing": null,
                                        "f": 1.5, "s": "x", "huge": 1e300, "beyond": 1e400, "below": -1e400})");
    engine::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("ok"), 1);
    EXPECT_EQ(Prefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(Prefs::GetString("s"), "x");
    for (const char* dropped : {"flag", "list", "big", "nothing", "huge", "beyond", "below"}) {
        EXPECT_FALSE(Prefs::HasKey(dropped)) << dropped;
        EXPECT_TRUE(log.Contains(std::string("dropped the key ") + dropped)) << dropped;
    }
    EXPECT_TRUE(fs::exists(File()));  // not a corrupt file: kept in place
}

TEST_F(PrefsTest, SaveIntoAnUnwritableFolderFailsAndSaysSo) {
    // A regular file stands where a folder is needed, so creating "data" below it fails even for
    // root, whom permission bits would not stop.
    storage_test::WriteText(tmp / "blocker", "x");
    // Overrides the fixture's variable until the test body ends, so the fixture's value is back
    // before TearDown.
    ScopedEnv blocked("ZORBEL_DATA_DIR", (tmp / "blocker" / "data").string());
    Prefs::Reset();
    Prefs::SetInt("a", 1);
    engine::LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Contains("Prefs: the preferences were not saved"));
    EXPECT_EQ(Prefs::GetInt("a"), 1);  // memory still holds it
}

TEST_F(PrefsTest, FileIsOneJsonObject) {
    Prefs::SetString("b", "two");
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    // Parsing the file instead of comparing its text keeps the test free of spacing and key order.
    auto parsed = engine::JsonValue::Parse(ReadText(File()));
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.value["a"], engine::JsonValue(1));
    EXPECT_EQ(parsed.value["b"], engine::JsonValue("two"));
}

}  // namespace
