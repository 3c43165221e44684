/*
 * Checks the path of a configuration value from file to reader: a fetch reads the content and data
 * files, an activation makes the fetched set current, and GetValue falls back to the defaults. The
 * tests write the JSON files first, then use the Fetch and Activate helpers, which check that
 * nothing is answered before the main thread's queue is drained. Fetching alone changes no value
 * that a reader sees. The last test leaves files out and checks only how a text converts to the
 * basic types.
 */
#include <optional>
#include "DeviceTest.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/device/RemoteConfig.h"
#include "engine/net/Http.h"

using namespace engine;
using namespace engine::device;
using Source = RemoteConfig::Source;
using Status = RemoteConfig::FetchStatus;

namespace {

class RemoteConfigTest : public DeviceTest {
protected:
    // Returns what the callback reported, or empty if it never ran. The status has to be Pending
    // in the gap between the call and Drain.
    static std::optional<bool> Fetch() {
        std::optional<bool> got;
        RemoteConfig::FetchAsync([&](bool ok) { got = ok; });
        EXPECT_EQ(RemoteConfig::LastFetchStatus(), Status::Pending);
        EXPECT_FALSE(got.has_value());
        MainThread::Drain();
        return got;
    }
    // The answer is true when a fetched set was waiting to become current, and false when there
    // was none.
    static std::optional<bool> Activate() {
        std::optional<bool> got;
        RemoteConfig::ActivateAsync([&](bool activated) { got = activated; });
        EXPECT_FALSE(got.has_value());
        MainThread::Drain();
        return got;
    }
};

TEST_F(RemoteConfigTest, DataFileOverridesContentAndSourcesAreReported) {
    RemoteConfig::SetDefaults({{"a", "1"}, {"b", "default b"}});
    WriteText(ContentDir() / "remote_config.json", R"({"b": "content b", "c": true, "d": {"k": 1}, "e": 2.5})");
    // Both files have c, and the data file wins. It wins key by key, not as a whole, so b, d and e
    // still come from the content file.
    WriteText(DataDir() / "remote_config.json", R"({"c": "data c"})");

    EXPECT_EQ(RemoteConfig::LastFetchStatus(), Status::NoFetchYet);
    // Before any fetch the time is the clock's epoch.
    EXPECT_EQ(RemoteConfig::LastFetchTime().time_since_epoch().count(), 0);
    auto before = std::chrono::system_clock::now();
    EXPECT_EQ(Fetch(), true);
    EXPECT_EQ(RemoteConfig::LastFetchStatus(), Status::Success);
    EXPECT_GE(RemoteConfig::LastFetchTime(), before);
    EXPECT_EQ(RemoteConfig::GetValue("b").source, Source::Default) << "fetched values wait for activation";

    EXPECT_EQ(Activate(), true);
    struct Case { const char* key; std::string value; Source source; };
    // Key b has a default and a fetched value, and the fetched one wins. The object d comes back
    // as JSON text with the spaces removed, and the number e as its plain text. A key that nobody
    // set reads as empty, with the source Static.
    for (const Case& c : std::vector<Case>{{"a", "1", Source::Default},
                                           {"b", "content b", Source::Remote},
                                           {"c", "data c", Source::Remote},
                                           {"d", R"({"k":1})", Source::Remote},
                                           {"e", "2.5", Source::Remote},
                                           {"missing", "", Source::Static}}) {
        RemoteConfig::Value v = RemoteConfig::GetValue(c.key);
        EXPECT_EQ(v.value, c.value) << c.key;
        EXPECT_EQ(v.source, c.source) << c.key;
    }
    // Defaults and fetched keys merged and sorted. Having asked for "missing" does not add it.
    EXPECT_EQ(RemoteConfig::Keys(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Activate(), false) << "nothing new fetched";
}

TEST_F(RemoteConfigTest, FailedFetchKeepsWhatIsActive) {
    WriteText(ContentDir() / "remote_config.json", R"({"k": "first"})");
    // The failures below need an active value to leave untouched, so the test stops here if there
    // is none.
    ASSERT_EQ(Fetch(), true);
    ASSERT_EQ(Activate(), true);
    struct Case { const char* name; std::string dataFile; bool offline; };
    // The content file stays valid throughout, so in the first two cases a bad data file alone
    // fails the whole fetch. The offline case has a well-formed file with a new value and fails
    // only through the switch.
    for (const Case& c : std::vector<Case>{{"broken json", "{\"k\": ", false},
                                           {"not an object", "[1, 2]", false},
                                           {"offline", R"({"k": "second"})", true}}) {
        WriteText(DataDir() / "remote_config.json", c.dataFile);
        Http::SetOffline(c.offline);
        EXPECT_EQ(Fetch(), false) << c.name;
        EXPECT_EQ(RemoteConfig::LastFetchStatus(), Status::Failure) << c.name;
        // A failed fetch leaves nothing waiting, so there is nothing to activate.
        EXPECT_EQ(Activate(), false) << c.name;
        EXPECT_EQ(RemoteConfig::GetValue("k").value, "first") << c.name;
    }
    // The switch is static, so it would otherwise stay on after this test.
    Http::SetOffline(false);
}

TEST_F(RemoteConfigTest, OneValueOutOfRangeIsDroppedAndTheRestKept) {
    RemoteConfig::SetDefaults({{"rate", "7"}});
    // 1e400 is beyond a double, which ends near 1.8e308. So rate is dropped and its default 7
    // shows through. The title is good here and out of range only in the data file, so this one
    // stays. A null is dropped like a number out of range.
    WriteText(ContentDir() / "remote_config.json", R"({"rate": 1e400, "title": "content", "n": null})");
    WriteText(DataDir() / "remote_config.json", R"({"title": -1e400, "extra": "data"})");
    LogCapture log;
    ASSERT_EQ(Fetch(), true);
    ASSERT_EQ(Activate(), true);
    EXPECT_EQ(RemoteConfig::GetValue("rate").value, "7");
    EXPECT_EQ(RemoteConfig::GetValue("rate").source, Source::Default);
    EXPECT_EQ(RemoteConfig::GetValue("title").value, "content") << "the data file's bad value lays nothing over it";
    EXPECT_EQ(RemoteConfig::GetValue("extra").value, "data");
    EXPECT_EQ(RemoteConfig::Keys(), (std::vector<std::string>{"extra", "rate", "title"}));
    for (const char* key : {"rate", "title", "n"})
        EXPECT_TRUE(log.Contains(std::string("dropped the key ") + key)) << key;
}

TEST_F(RemoteConfigTest, NoFilesIsAnEmptySuccessfulFetch) {
    RemoteConfig::SetDefaults({{"x", "7"}});
    EXPECT_EQ(Fetch(), true);
    // An empty set still counts as newly fetched, so activating it answers true while the defaults
    // stay visible.
    EXPECT_EQ(Activate(), true);
    EXPECT_EQ(RemoteConfig::GetValue("x").source, Source::Default);
}

TEST_F(RemoteConfigTest, ValuesReadAsTypes) {
    struct Case { std::string text; bool b; long long l; double d; };
    // As a bool 42 is false although it is not zero. As a whole number -3.75 loses its fraction
    // and gives -3, not -4. Empty text and words that are no number read as 0.
    for (const Case& c : std::vector<Case>{{"true", true, 0, 0},
                                           {"TRUE", true, 0, 0},
                                           {"1", true, 1, 1},
                                           {"0", false, 0, 0},
                                           {"42", false, 42, 42},
                                           {"-3.75", false, -3, -3.75},
                                           {"", false, 0, 0},
                                           {"abc", false, 0, 0}}) {
        // Built by hand, so that the conversions are tested without files or a fetch.
        RemoteConfig::Value v{c.text, Source::Remote};
        EXPECT_EQ(v.AsBool(), c.b) << c.text;
        EXPECT_EQ(v.AsLong(), c.l) << c.text;
        EXPECT_DOUBLE_EQ(v.AsDouble(), c.d) << c.text;
    }
}

}  // namespace
