#include <gtest/gtest.h>
#include <filesystem>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "tests/support/AppFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class AssetsTest : public engine::testing::AppFixture {
protected:
    fs::path dir;
    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir().parent_path() / "assets";
        fs::create_directories(dir / "json");
        fs::create_directories(dir / "Resources/Levels");
        Write("json/a.json", "{\"a\":1}");
        Write("json/b.json", "{\"b\":2}");
        Write("Resources/Levels/L2.txt", "two");
        Write("Resources/Levels/L1.txt", "one");
        Write("catalog.json", R"({"version":1,"assets":[
            {"address":"Assets/Json/Mermaid_1.json","labels":["Json"],"kind":"TextAsset","file":"json/a.json"},
            {"address":"Assets/Json/Mermaid_10.json","labels":["Json"],"kind":"TextAsset","file":"json/b.json"},
            {"address":"Assets/Json/Gone.json","labels":["Json"],"kind":"TextAsset","file":"json/missing.json"},
            {"address":"Assets/Json/Escape.json","labels":["Json"],"kind":"TextAsset","file":"../outside.json"},
            {"address":"Assets/Other.json","labels":[],"kind":"TextAsset","file":"json/b.json"}]})");
        Paths::SetContentFolder(dir);
        SetEnv("ZORBEL_CONTENT_DIR", dir.string());
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};
}  // namespace

TEST_F(AssetsTest, CatalogDropsMissingAndEscapingFiles) {
    LogCapture log;
    ASSERT_TRUE(Catalog::Load(dir / "catalog.json"));
    EXPECT_EQ(Catalog::All().size(), 3u);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
    auto json = Catalog::ByLabel("Json", "TextAsset");
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0].name(), "Mermaid_1");  // catalog order, name without the extension
    EXPECT_EQ(json[1].name(), "Mermaid_10");
    EXPECT_FALSE(Catalog::Load(dir / "nope.json"));
}

TEST_F(AssetsTest, HandlesCompleteOnALaterFrame) {
    Catalog::Load(dir / "catalog.json");
    auto locs = Assets::LoadResourceLocationsAsync("Json", "TextAsset");
    EXPECT_TRUE(locs.IsValid());
    EXPECT_FALSE(locs.IsDone());
    World::Step(1 / 60.f);
    ASSERT_TRUE(locs.IsDone());
    EXPECT_EQ(locs.Result().size(), 2u);

    auto one = Assets::LoadAssetAsync<TextAsset>(locs.Result()[1]);
    std::string seen;
    one.Completed([&](const auto& h) { seen = h.Result()->name; });
    EXPECT_FALSE(one.IsDone());
    World::Step(1 / 60.f);
    EXPECT_EQ(one.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(seen, "Mermaid_10");
    EXPECT_EQ(one.Result()->text, "{\"b\":2}");

    auto list = Assets::LoadAssetsAsync<TextAsset>({locs.Result()[0], locs.Result()[0], locs.Result()[1]});
    World::Step(1 / 60.f);
    ASSERT_EQ(list.Result().size(), 3u);  // order kept, duplicates kept
    EXPECT_EQ(list.Result()[2]->name, "Mermaid_10");

    LogCapture log;
    auto bad = Assets::LoadAssetAsync<TextAsset>("Assets/Json/Gone.json");
    World::Step(1 / 60.f);
    EXPECT_EQ(bad.Status(), AsyncStatus::Failed);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    AssetHandle<std::shared_ptr<TextAsset>> empty;
    EXPECT_FALSE(empty.IsValid());
}

TEST_F(AssetsTest, ResourcesByPathAndFolder) {
    auto f = Resources::Find("Levels/L1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->filename(), "L1.txt");
    auto all = Resources::LoadAll<TextAsset>("Levels");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->text, "one");  // name order
    EXPECT_FALSE(Resources::Find("../catalog"));
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("Levels/None"), nullptr);
    EXPECT_TRUE(log.Contains("resource not found"));
}

namespace {
struct Picky {
    std::string text;
};
}  // namespace

// A bad file asked for by many screens at start-up was decoded and logged again each time.
TEST_F(AssetsTest, AFailedLoadIsRememberedUntilItsFileChanges) {
    int calls = 0;
    Assets::RegisterLoader<Picky>([&calls](const AssetLocation& l, std::string& err) -> std::shared_ptr<Picky> {
        ++calls;
        auto t = ReadTextFile(l.file);
        if (!t || *t != "good") { err = "not good"; return nullptr; }
        return std::make_shared<Picky>(Picky{*t});
    });
    Write("json/picky.txt", "bad");
    AssetLocation loc;
    loc.address = "Assets/Picky.txt";
    loc.file = dir / "json/picky.txt";

    LogCapture log;
    std::vector<AssetHandle<std::shared_ptr<Picky>>> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(Assets::LoadAssetAsync<Picky>(loc));
    auto list = Assets::LoadAssetsAsync<Picky>({loc, loc});
    World::Step(1 / 60.f);
    std::string err;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Assets::LoadNow<Picky>(loc, err));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Count("failed to load asset 'Assets/Picky.txt': not good"), 1);
    EXPECT_EQ(err, "not good");
    for (auto& h : handles) {
        EXPECT_EQ(h.Status(), AsyncStatus::Failed);
        EXPECT_EQ(h.Error(), "not good");
    }
    EXPECT_EQ(list.Status(), AsyncStatus::Failed);

    Write("json/picky.txt", "good");  // put right: read again
    EXPECT_TRUE(Assets::LoadNow<Picky>(loc, err));
    EXPECT_EQ(calls, 2);
}

namespace {
// A kind whose loader runs on a worker and waits for the test to let it finish.
struct SlowSound {
    std::thread::id loadedOn;
};
}  // namespace

// A worker kind is decoded off the main thread while frames go on, and completes on the main
// thread; on the simulated clock it loads on the frame after the request, as any kind does.
TEST_F(AssetsTest, WorkerLoadsLetFramesGoOnAndCompleteOnTheMainThread) {
    Catalog::Load(dir / "catalog.json");
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    Assets::RegisterLoader<SlowSound>(
        [&](const AssetLocation&, std::string&) {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return release; });
            return std::make_shared<SlowSound>(SlowSound{std::this_thread::get_id()});
        },
        Assets::LoadThread::Worker);
    const AssetLocation loc = Catalog::ByLabel("Json", "TextAsset").at(0);
    const std::thread::id main = std::this_thread::get_id();

    for (bool simulated : {false, true}) {
        SCOPED_TRACE(simulated ? "simulated clock" : "real clock");
        Time::simulatedClock = simulated;
        {
            std::lock_guard lock(m);
            release = simulated;  // on the simulated clock the frame runs the loader itself
        }
        auto handle = Assets::LoadAssetAsync<SlowSound>(loc);
        std::thread::id completedOn;
        handle.Completed([&](const auto&) { completedOn = std::this_thread::get_id(); });
        EXPECT_FALSE(handle.IsDone());
        if (!simulated) {
            for (int i = 0; i < 5; ++i) World::Step(1 / 60.f);  // frames go on while it decodes
            EXPECT_FALSE(handle.IsDone());
            {
                std::lock_guard lock(m);
                release = true;
            }
            cv.notify_all();
            for (int i = 0; i < 600 && !handle.IsDone(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                World::Step(1 / 60.f);
            }
        } else {
            World::Step(1 / 60.f);
        }
        ASSERT_EQ(handle.Status(), AsyncStatus::Succeeded);
        EXPECT_EQ(handle.Result()->loadedOn == main, simulated);
        EXPECT_EQ(completedOn, main);
    }
    Time::simulatedClock = true;
}

namespace {
// A picture-like kind: safe off the main thread. "bad" files fail; each load waits until two are
// under way at once, or a second has passed, so a list that is not shared out is seen.
struct Tile {
    std::string text;
    std::thread::id loadedOn;
    bool overlapped = false;
};
}  // namespace

// A list of a kind that may decode off the main thread is shared out over the workers: frames go
// on meanwhile on the real clock, and on the simulated clock it completes on the frame after the
// request as before. Either way its results keep the list's order and duplicates, it completes
// on the main thread, and a bad file fails the list with one log line.
TEST_F(AssetsTest, ListLoadsAreSharedOutOverTheWorkersAndKeepTheirOrder) {
    std::mutex m;
    std::condition_variable cv;
    int inside = 0, most = 0;
    bool release = false;
    Assets::RegisterLoader<Tile>(
        [&](const AssetLocation& l, std::string& err) -> std::shared_ptr<Tile> {
            auto text = ReadTextFile(l.file);
            std::unique_lock lock(m);
            most = std::max(most, ++inside);
            cv.notify_all();
            const bool overlapped = cv.wait_for(lock, std::chrono::seconds(1), [&] { return most >= 2; });
            cv.wait_for(lock, std::chrono::seconds(2), [&] { return release; });  // on the main thread: no wait for ever
            --inside;
            if (!text || *text == "bad") { err = "bad tile"; return nullptr; }
            return std::make_shared<Tile>(Tile{*text, std::this_thread::get_id(), overlapped});
        },
        Assets::LoadThread::Any);
    Write("json/bad.txt", "bad");
    auto at = [&](const std::string& file) {
        AssetLocation loc;
        loc.address = "Assets/Tiles/" + file;
        loc.file = dir / "json" / file;
        return loc;
    };
    const std::thread::id main = std::this_thread::get_id();

    for (bool simulated : {false, true}) {
        SCOPED_TRACE(simulated ? "simulated clock" : "real clock");
        Time::simulatedClock = simulated;
        {
            std::lock_guard lock(m);
            release = simulated;
            most = 0;
        }
        LogCapture log;
        auto good = Assets::LoadAssetsAsync<Tile>({at("b.json"), at("a.json"), at("b.json"), at("a.json")});
        auto bad = Assets::LoadAssetsAsync<Tile>({at("a.json"), at("bad.txt"), at("a.json")});
        std::thread::id completedOn;
        good.Completed([&](const auto&) { completedOn = std::this_thread::get_id(); });
        EXPECT_FALSE(good.IsDone());
        if (!simulated) {
            for (int i = 0; i < 5; ++i) World::Step(1 / 60.f);  // frames go on while it decodes
            EXPECT_FALSE(good.IsDone());
            {
                std::lock_guard lock(m);
                release = true;
            }
            cv.notify_all();
            for (int i = 0; i < 2000 && !(good.IsDone() && bad.IsDone()); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                World::Step(1 / 60.f);
            }
        } else {
            World::Step(1 / 60.f);
        }
        ASSERT_EQ(good.Status(), AsyncStatus::Succeeded);
        EXPECT_EQ(completedOn, main);
        std::vector<std::string> texts;
        for (const auto& t : good.Result()) {
            texts.push_back(t->text);
            EXPECT_NE(t->loadedOn, main);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"{\"b\":2}", "{\"a\":1}", "{\"b\":2}", "{\"a\":1}"}));
        EXPECT_TRUE(good.Result()[0]->overlapped || good.Result()[1]->overlapped) << "decoded one at a time";
        ASSERT_EQ(bad.Status(), AsyncStatus::Failed);
        EXPECT_TRUE(bad.Result().empty());
        EXPECT_EQ(bad.Error(), "bad tile");
        EXPECT_EQ(log.Count("failed to load asset 'Assets/Tiles/bad.txt': bad tile"), simulated ? 0 : 1)
            << "the real clock's pass already logged it";
        EXPECT_EQ(log.Lines(LogLevel::Error).size(), simulated ? 0u : 1u);
    }
    Time::simulatedClock = true;
}
