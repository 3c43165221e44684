/*
 * Steps the services manager frame by frame through start-up, remote config defaults, fetch and
 * activation, and checks what callers get at each stage. Remote values go in through a JSON file
 * written before the manager is made, and analytics events come out through a file that is parsed
 * back. Exact frame counts matter: services are up after two frames, and fetched values are active
 * after four. The manager instance and the lab games string are static, so the tests read them
 * through the class.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/device/Analytics.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/RemoteConfig.h"
#include "engine/net/Http.h"
#include "engine/storage/JsonValue.h"
#include "services/analytics/ServicesManager.h"
#include "tests/support/AppFixture.h"

using namespace AppServices;

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Runs on the app fixture with empty content and adds access to the two files through which the
// tests exchange data with the services.
class ServicesManagerTest : public engine::testing::AppFixture {
protected:
    fs::path root;  // holds data/ and an empty content/
    ServicesManagerTest() : AppFixture(Content::Empty, DevicePanels::Answered) {}
    void SetUp() override {
        AppFixture::SetUp();
        // The data directory is taken from the base fixture, so its SetUp has to run first.
        root = dataDir().parent_path();
    }
    static ServicesManager* Make(const char* name = "Services") { return Entity::Create(name)->AddComponent<ServicesManager>(); }
    static void Frames(int n) { StepFrames(n); }
    // Reads one JSON object per line. A file that does not exist gives an empty list, the same as
    // no events, which the first test relies on. A line that fails to parse marks the test as
    // failed but is still added, so positions keep matching lines.
    std::vector<JsonValue> Events() {
        std::vector<JsonValue> out;
        std::ifstream in(root / "data" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            JsonParseResult r = JsonValue::Parse(line);
            EXPECT_TRUE(r.ok) << line;
            out.push_back(r.value);
        }
        return out;
    }
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // a manager can fetch it.
    void WriteRemote(const std::string& json) { std::ofstream(root / "data" / "remote_config.json") << json; }
};
}  // namespace

TEST_F(ServicesManagerTest, EventsBeforeStartUpAreLoggedAndDropped) {
    LogCapture log;
    ServicesManager* s = Make();
    s->SendEvent(ServicesManager::Category_Click, ServicesManager::Category_Type, "Coloring");
    Frames(1);
#ifndef ZORBEL_SANITIZED
    EXPECT_FALSE(device::CrashReporter::IsInstalled());
#endif
    EXPECT_FALSE(s->servicesInitialized());
    // Sent between the two start-up frames: the manager has run once but its services are not up,
    // so this event is logged and dropped like the first.
    s->SendEvent(ServicesManager::Category_Click, ServicesManager::Category_Type, "Stickers");
    EXPECT_EQ(log.Count("Analytics Event :: category_click : category_type : Coloring"), 1);
    EXPECT_EQ(log.Count("Analytics Event :: category_click : category_type : Stickers"), 1);
    Frames(1);
    ASSERT_TRUE(s->servicesInitialized());
    EXPECT_TRUE(Events().empty());  // nothing queued up behind the start

    s->SendEvent(ServicesManager::SubCategory_Click, ServicesManager::SubCategory_Type, "Mermaid_3");
    s->SendEvent(ServicesManager::Category_Click, ServicesManager::Category_Type, "Doveravuzu Moreapp");
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"].AsString(), "sub_category_click");
    EXPECT_EQ(events[0]["params"].Size(), 1u);
    EXPECT_EQ(events[0]["params"]["sub_category_type"].AsString(), "Mermaid_3");
    EXPECT_EQ(events[1]["params"]["category_type"].AsString(), "Doveravuzu Moreapp");
}

TEST_F(ServicesManagerTest, LabGamesGoFromNothingToDefaultToRemote) {
    WriteRemote(R"({"ZorbelLabGames":"Paint Rooms,Nails"})");
    LogCapture log;
    ServicesManager* s = Make();
    // Before the config is ready the getter gives no value at all, which callers can tell apart
    // from a default.
    EXPECT_FALSE(s->GetStringValue("ZorbelLabGames").has_value());
    Frames(2);  // services up, defaults set, fetch started
    ASSERT_TRUE(s->remoteConfigIsReady());
    EXPECT_EQ(s->GetStringValue("ZorbelLabGames"), std::optional<std::string>(""));
    EXPECT_TRUE(log.Contains("The Source of value is Default"));
    // The getter already answers with the default here, but the static string stays unset until
    // the fetched values have been activated.
    EXPECT_FALSE(ServicesManager::zorbelLabGamesString.has_value());
    Frames(2);  // fetched, then activated
    EXPECT_EQ(ServicesManager::zorbelLabGamesString, std::optional<std::string>("Paint Rooms,Nails"));
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_TRUE(log.Contains("zorbelLabGamesStringPaint Rooms,Nails"));
#ifndef ZORBEL_SANITIZED
    EXPECT_TRUE(device::CrashReporter::IsInstalled());  // switched on with the services
#endif
}

TEST_F(ServicesManagerTest, FailedFetchLeavesLabGamesMissing) {
    Http::SetOffline(true);
    LogCapture log;
    ServicesManager* s = Make();
    // Twice the four frames a successful fetch takes, so a late result would still show up.
    Frames(8);
    // Ready means that the defaults are in place, not that a fetch succeeded. Offline, the getter
    // therefore answers with the default while the static string stays unset.
    EXPECT_TRUE(s->remoteConfigIsReady());
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_FALSE(ServicesManager::zorbelLabGamesString.has_value());
    EXPECT_EQ(s->GetStringValue("ZorbelLabGames"), std::optional<std::string>(""));  // the default stays
}

TEST_F(ServicesManagerTest, GettersBeforeReadyAnswerEmpty) {
    WriteRemote(R"({"flag":"true","n":"42","x":"2.5"})");
    LogCapture log;
    ServicesManager* s = Make();
    EXPECT_FALSE(s->GetBoolValue("flag"));
    EXPECT_EQ(s->GetIntValue("n"), 0);
    EXPECT_EQ(s->GetDoubleValue("x"), 0.0);
    EXPECT_FALSE(s->GetStringValue("flag"));
    // No source line means that the getters returned before looking up any value.
    EXPECT_FALSE(log.Contains("The Source of value is"));
    // Two frames for start-up and two for fetching and activating. The file holds every value as a
    // string, so the typed getters below also prove the conversion, such as "42" to 42.
    Frames(4);
    EXPECT_TRUE(s->GetBoolValue("flag"));
    EXPECT_TRUE(log.Contains("flag :true"));
    EXPECT_EQ(s->GetIntValue("n"), 42);
    EXPECT_EQ(s->GetDoubleValue("x"), 2.5);
    EXPECT_TRUE(log.Contains("The Source of value is Remote"));
}

TEST_F(ServicesManagerTest, SecondManagerDestroysItsOwnEntity) {
    LogCapture log;
    ServicesManager* first = Make("First");
    // A Ref reads as empty once its entity is destroyed, so it can be tested below, where a raw
    // pointer would dangle.
    Ref<Entity> second = Make("Second")->entity();
    // The first manager keeps the instance as soon as the second is added, before any frame; the
    // second entity is gone by the end of the frames below.
    EXPECT_EQ(ServicesManager::Instance.get(), first);
    Frames(4);
    EXPECT_FALSE(second);
    EXPECT_EQ(ServicesManager::Instance.get(), first);
    EXPECT_EQ(log.Count("InitializeRemoteConfig called"), 1);  // started once, by the first
}
