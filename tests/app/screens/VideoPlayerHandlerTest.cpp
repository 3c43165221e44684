/*
 * Plays the real splash video through VideoPlayerHandler and counts its completions, once without
 * looping and once with it. The fixture skips the test when the baked video is absent and runs on
 * the simulated clock, so the times of the ends can be compared.
 */
#include "app/screens/VideoPlayerHandler.h"
#include <filesystem>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/storage/Paths.h"
#include "tests/app/screens/ScreensFixture.h"

using namespace AppShell;

namespace {
class VideoPlayerHandlerTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The skip leaves SetUp here, before the clock is switched.
        if (!std::filesystem::exists(engine::Paths::ContentFolder() / "video" / "Splash.mp4"))
            GTEST_SKIP() << "the content is not baked (build the 'content' target)";
        // As on the headless host: each frame waits for the frames due, so passes end on time.
        engine::Time::simulatedClock = true;
    }
    void TearDown() override {
        // The flag is global, so it is put back for the tests that follow.
        engine::Time::simulatedClock = false;
        ScreensFixture::TearDown();
    }
};
}  // namespace

// The shipped 3 s splash video: played once it ends once; looping, it ends at every pass.
TEST_F(VideoPlayerHandlerTest, CompletionFiresOnceOrAtTheEndOfEveryPass) {
    struct Case { bool loop; int ends; };
    for (const Case& c : std::vector<Case>{{false, 1}, {true, 3}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        engine::World::Reset();
        engine::Entity* e = engine::Entity::Create("Video");
        // Kept inactive until the name, the loop flag and the callbacks are set.
        e->SetActive(false);
        e->AddComponent<engine::VideoPlayer>();
        auto* handler = e->AddComponent<VideoPlayerHandler>();
        handler->videoName = "video/Splash.mp4";
        handler->loop = c.loop;
        int ends = 0, errors = 0;
        std::vector<double> endTimes;
        handler->onCompleteAction.Add([&] {
            ++ends;
            endTimes.push_back(engine::Time::timeD);
        });
        handler->onErrorAction.Add([&] { ++errors; });
        e->SetActive(true);
        // 570 frames are 9.5 s: passes end at about 3, 6 and 9 s, and a fourth would need 12 s.
        Frames(int(9.5 * 60));
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(ends, c.ends);
        ASSERT_TRUE(handler->player());
        EXPECT_EQ(handler->player()->isLooping(), c.loop);
        EXPECT_EQ(handler->player()->url(), VideoPlayerHandler::ContentPath("video/Splash.mp4"));
        // With a single end there is no gap to compare, so this checks only the looping case.
        for (size_t i = 1; i < endTimes.size(); ++i) EXPECT_NEAR(endTimes[i] - endTimes[i - 1], 3.0, 0.1);
    }
}
