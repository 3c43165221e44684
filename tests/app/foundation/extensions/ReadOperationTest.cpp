#include "app/foundation/extensions/ReadOperation.h"
#include <stdlib.h>
#include <chrono>
#include <thread>
#include "StorageFixture.h"
#include "app/foundation/extensions/StorageManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/net/LocalHttpServer.h"

using namespace engine;
using Library::Extensions::ReadOperation;
using Library::Extensions::StorageManager;

namespace {

class Reader : public Behaviour {};

class ReadOperationTest : public StorageFixture {
protected:
    void SetUp() override {
        ClearProxyEnvironment();
        StorageFixture::SetUp();
        reader = Entity::Create("Reader")->AddComponent<Reader>();
    }

    // Frames step while the network answers in real time; false when time ran out.
    static bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            StepFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Starts a read of the file and gives back what its action received, one entry per run.
    std::shared_ptr<std::vector<std::string>> StartRead(const std::string& file) {
        auto got = std::make_shared<std::vector<std::string>>();
        StorageManager::Read(file, "default")->OnComplete([got](const std::string& t) { got->push_back(t); }).Start(reader);
        return got;
    }

    Reader* reader = nullptr;
};

TEST_F(ReadOperationTest, LocalReadsEndInsideStartWithTheTextOrTheDefault) {
    Put(root() / "stored.json", "stored");
    Put(builtIn() / "asset.txt", "built in");
    Put(shipped() / "shipped.json", "read-only root");
    Put(dataDir() / "outside.json", "outside");
    struct Case { const char* file; std::string expect; };
    for (const Case& c : std::vector<Case>{
             {"stored.json", "stored"},
             {"asset.json", "built in"},
             {"shipped.json", "read-only root"},
             {"missing.json", "default"},
             {"../outside.json", "default"}}) {
        auto op = StorageManager::Read(c.file, "default");
        EXPECT_FALSE(op->isComplete());
        EXPECT_EQ(op->data, "default");
        std::vector<std::string> got;
        op->OnComplete([&](const std::string& t) { got.push_back(t); }).Start(reader);
        EXPECT_TRUE(op->isComplete()) << c.file;
        EXPECT_EQ(op->data, c.expect) << c.file;
        EXPECT_EQ(got, std::vector<std::string>{c.expect}) << c.file;
        StepFrames(3);
        EXPECT_EQ(got.size(), 1u) << c.file;
    }
}

// Content that is only reachable as a URL is fetched; the routine keeps the operation alive.
TEST_F(ReadOperationTest, AUrlRootIsFetchedAndAFailedFetchKeepsTheDefault) {
    LocalHttpServer server;
    server.AddFile("/content/Storage/apps/list.json", "[\"from the web\"]");
    SetEnv("ZORBEL_CONTENT_DIR", server.Url("/content"));  // taken when the storage is first used
    ASSERT_EQ(StorageManager::InternalLocation(), server.Url("/content/Storage/"));

    auto found = StartRead("apps/list.json");
    auto missing = StartRead("apps/none.json");
    EXPECT_TRUE(found->empty());  // the answer comes on a later frame
    ASSERT_TRUE(StepUntil([&] { return !found->empty() && !missing->empty(); }));
    EXPECT_EQ(*found, std::vector<std::string>{"[\"from the web\"]"});
    EXPECT_EQ(*missing, std::vector<std::string>{"default"});

    // A stored copy wins over the web.
    StorageManager::Write("apps/list.json", "stored");
    EXPECT_EQ(*StartRead("apps/list.json"), std::vector<std::string>{"stored"});
}

TEST_F(ReadOperationTest, AReadWhoseComponentGoesNeverRunsItsAction) {
    LocalHttpServer server;
    server.AddFile("/content/Storage/list.json", "late");
    SetEnv("ZORBEL_CONTENT_DIR", server.Url("/content"));
    auto got = StartRead("list.json");
    // The request reaches the server on the network thread; its answer waits for a frame.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.Received().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(server.Received().empty());
    DestroyImmediate(reader->entity());
    StepUntil([] { return false; }, std::chrono::milliseconds(300));  // the answer arrives, to no one
    EXPECT_TRUE(got->empty());
}

}  // namespace
