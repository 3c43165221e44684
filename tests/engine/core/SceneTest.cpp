#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include "CoreTestSupport.h"
#include "engine/core/Background.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace engine;
using namespace coretest;

namespace {
struct Marker : Behaviour {
    std::string seenActive;
    void OnCreated() override { seenActive = SceneManager::GetActiveScene().name(); }
};
}  // namespace

TEST_F(CoreTest, SingleLoadReplacesScenesAndKeepsPersistentEntities) {
    SceneManager::Register("First", [] {
        Entity* keep = Entity::Create("Keeper");
        SceneManager::DontDestroyOnLoad(keep);
        Entity::Create("Temp");
    });
    SceneManager::Register("Second", [] { Entity::Create("New")->AddComponent<Marker>(); });
    SceneManager::LoadScene("First");
    EXPECT_NE(FindEntity("Temp"), nullptr);
    Ref<Entity> keeper = FindEntity("Keeper");

    std::vector<std::string> events;
    auto sub = SceneManager::sceneLoaded.Add([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    EXPECT_LT(op->progress(), 0.9f);
    op->OnCompleted([&](AsyncOperation&) { events.push_back("completed"); });
    EXPECT_NE(FindEntity("Temp"), nullptr);  // nothing happens inside the call
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Second", "completed"}));
    EXPECT_EQ(FindEntity("Temp"), nullptr);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    auto* m = FindFirst<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->seenActive, "Second");  // the new scene is active while its entities are created
    sub.Remove();
}

TEST_F(CoreTest, AdditiveLoadUnloadAndIndexes) {
    SceneManager::Register("A", [] { Entity::Create("a"); });
    SceneManager::Register("B", [] { Entity::Create("b"); });
    EXPECT_EQ(SceneManager::BuildIndexOf("B"), 1);
    SceneManager::LoadScene(0);
    SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(FindEntity("a"), nullptr);
    EXPECT_NE(FindEntity("b"), nullptr);
    auto op = SceneManager::UnloadSceneAsync("B");
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(FindEntity("b"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(CoreTest, UnknownSceneChangesNothing) {
    SceneManager::Register("A", [] { Entity::Create("a"); });
    SceneManager::LoadScene("A");
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    Frames(1);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_NE(FindEntity("a"), nullptr);
}

// The half-built scene stays (its objects are real and get their hooks), but whoever asked for it
// learns the load failed.
TEST_F(CoreTest, ABuilderThatThrowsFailsItsLoad) {
    SceneManager::Register("A", [] { Entity::Create("a"); });
    SceneManager::Register("Broken", [] {
        Entity::Create("first");
        throw std::runtime_error("no sprite");
    });
    SceneManager::LoadScene("A");
    LogCapture log;
    AsyncOperationPtr op = SceneManager::LoadSceneAsync("Broken");
    ASSERT_TRUE(op);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation& o) { completed = o.failed(); });
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("no sprite"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_NE(FindEntity("first"), nullptr);

    EXPECT_FALSE(SceneManager::LoadScene("Broken"));
    EXPECT_TRUE(SceneManager::LoadScene("A"));
    op = SceneManager::LoadSceneAsync("A");
    Frames(1);
    EXPECT_FALSE(op->failed());
}

TEST_F(CoreTest, RoutinesOnPersistentEntitiesSurviveLoads) {
    SceneManager::Register("A", [] {});
    SceneManager::Register("B", [] {});
    SceneManager::LoadScene("A");
    struct H : Behaviour {};
    Entity* p = Entity::Create("P");
    SceneManager::DontDestroyOnLoad(p);
    auto* h = p->AddComponent<H>();
    Entity* local = Entity::Create("L");
    auto* lh = local->AddComponent<H>();
    bool persistentDone = false, localDone = false;
    auto wait = [](bool* out) -> Routine { co_await Wait(0.2f); *out = true; };
    h->StartRoutine(wait(&persistentDone));
    lh->StartRoutine(wait(&localDone));
    SceneManager::LoadSceneAsync("B");
    Seconds(0.5f);
    EXPECT_TRUE(persistentDone);
    EXPECT_FALSE(localDone);
}

TEST_F(CoreTest, RootOrderAndFindFirstAcrossScenes) {
    SceneManager::Register("A", [] {
        Entity::Create("r1");
        Entity* r2 = Entity::Create("r2");
        r2->SetActive(false);
        r2->AddComponent<Marker>();
        Entity::Create("r3")->AddComponent<Marker>();
    });
    SceneManager::LoadScene("A");
    Scene s = SceneManager::GetActiveScene();
    auto roots = s.GetRootEntities();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->name(), "r1");
    roots[2]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(s.GetRootEntities()[0]->name(), "r3");
    EXPECT_EQ(FindFirst<Marker>()->name(), "r3");
    EXPECT_EQ(FindAll<Marker>(true).size(), 2u);
    Entity* kept = Entity::Create("kept");
    kept->AddComponent<Recorder>();
    SceneManager::DontDestroyOnLoad(kept);
    EXPECT_EQ(FindFirst<Recorder>()->name(), "kept");
}

namespace {
// Stands for the art a screen's images hold.
struct HoldsArt : Behaviour {
    std::shared_ptr<std::vector<char>> art;
};
}  // namespace

// A switch frees what the old scene held before the new one is built, so the two screens' art
// is never in memory at once; an immediate load from inside a hook keeps it to the frame's end,
// since that hook's own objects may be among the old scene's.
TEST_F(CoreTest, SingleLoadFreesTheOldScenesObjectsBeforeBuildingTheNext) {
    std::weak_ptr<std::vector<char>> homeArt;
    bool freedBeforeBuild = false;
    SceneManager::Register("Home", [&] {
        auto art = std::make_shared<std::vector<char>>(1024);
        homeArt = art;
        Entity::Create("Background")->AddComponent<HoldsArt>()->art = art;
    });
    SceneManager::Register("Hub", [&] { freedBeforeBuild = homeArt.expired(); });
    SceneManager::LoadScene("Home");
    World::Step(1.0f / 60);
    ASSERT_FALSE(homeArt.expired());

    AsyncOperationPtr op = SceneManager::LoadSceneAsync("Hub");
    for (int i = 0; i < 3 && !op->isDone(); ++i) World::Step(1.0f / 60);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(freedBeforeBuild);

    // An immediate load, as a hook makes: alive while the next scene builds, gone by the next frame.
    SceneManager::LoadScene("Home");
    freedBeforeBuild = true;
    SceneManager::LoadScene("Hub");
    EXPECT_FALSE(freedBeforeBuild);
    World::Step(1.0f / 60);
    EXPECT_TRUE(homeArt.expired());
}

// A screen that saves on its way out hands the write to the worker; the scene that replaces it
// is built only once the write has ended.
TEST_F(CoreTest, SingleLoadWaitsForTheWorkersJobs) {
    SceneManager::Register("Leaving", [] {});
    SceneManager::LoadScene("Leaving");
    std::atomic<bool> written{false};
    std::atomic<bool> seen{false};
    SceneManager::Register("Checks", [&] { seen = written.load(); });
    Background::Run("page", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        written = true;
        return true;
    });
    SceneManager::LoadScene("Checks");
    EXPECT_TRUE(seen) << "the next scene was built before the save ended";
    EXPECT_EQ(Background::Pending(), 0);
}

// A template's preparation runs on the engine's worker, off the caller; Instantiate of the key
// waits for one under way, so its builder always finds the prepared work.
TEST_F(CoreTest, TemplatePreparationRunsAheadAndInstantiateWaitsForIt) {
    std::atomic<bool> prepared{false};
    std::thread::id preparedOn;
    bool builderSaw = false;
    Templates::Register("Slow", [&](Entity&) { builderSaw = prepared.load(); }, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        preparedOn = std::this_thread::get_id();
        prepared = true;
    });
    Templates::Register("Plain", [](Entity&) {});
    Templates::Prepare("Slow");
    EXPECT_TRUE(Templates::Preparing("Slow"));
    EXPECT_FALSE(prepared) << "the caller waited for the preparation";
    ASSERT_NE(Templates::Instantiate("Slow"), nullptr);
    EXPECT_TRUE(builderSaw);
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    EXPECT_FALSE(Templates::Preparing("Slow"));
    Templates::Prepare("Plain");  // nothing to prepare
    EXPECT_FALSE(Templates::Preparing("Plain"));
}
