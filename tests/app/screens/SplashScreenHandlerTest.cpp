/*
 * Checks the splash screen: the launch count, the weekly promo rule with its date record on disk,
 * and the way from the splash video through the promo to home. SplashTest drives the rule by
 * replacing the clock's source and by saving or damaging the record before a splash is made.
 * SplashPromoTest wires a splash with its player, video object and skip button, then calls its
 * completion handler and follows the music, the button's pulse and the scene loads over time.
 * Worlds are reset between cases while files stay, so cases that depend on the record set it up
 * themselves.
 */
#include <fstream>
#include <vector>
#include "app/framework/PlayerPrefsHandler.h"
#include "app/screens/DateAndTimeManager.h"
#include "app/screens/DateTimeConstants.h"
#include "app/screens/SplashScreenHandler.h"
#include "app/screens/VideoPlayerHandler.h"
#include "engine/video/VideoPlayer.h"
#include "tests/app/framework/FrameworkFixture.h"
#include "tests/app/framework/WavFile.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/app/screens/ScreensFixture.h"

using namespace AppShell;

using engine::LocalDateTime;

namespace {
class SplashTest : public ScreensFixture {
protected:
    std::filesystem::path RecordPath() const { return data / "DateInfo" / DateTimeConstants::SaveFileName; }

    // The rule flag is set before the next frame runs, which is when the splash acts on it;
    // callers must step frames before they look at the result.
    SplashScreenHandler* MakeSplash(bool runRule) {
        engine::Entity* e = engine::Entity::Create("Splash");
        e->AddComponent<DateAndTimeManager>();
        auto* s = e->AddComponent<SplashScreenHandler>();
        s->runWeeklyPromoRule = runRule;
        return s;
    }

    // Local seconds at the start of the day, so a test gets a time of day by adding to it: 9 *
    // 3600 is nine in the morning.
    static int64_t Day(int y, int m, int d) {
        LocalDateTime t;
        t.year = y, t.month = m, t.day = d;
        return engine::Clock::ToLocalSeconds(t);
    }
};
}  // namespace

TEST_F(SplashTest, EverySplashCountsOneLaunchOnItsFirstFrame) {
    for (int run = 1; run <= 3; ++run) {
        // The reset removes the previous splash but not the stored count, which therefore goes 0
        // to 1, 1 to 2 and 2 to 3.
        engine::World::Reset();
        MakeSplash(false);
        EXPECT_EQ(VazeDuzOzadiv::PlayerPrefsHandler::GetAppLaunchCount(), run - 1);  // nothing at creation
        Frames(2);
        EXPECT_EQ(VazeDuzOzadiv::PlayerPrefsHandler::GetAppLaunchCount(), run);
    }
}

TEST_F(SplashTest, TheShippedSplashNeverRunsThePromoRule) {
    SplashScreenHandler* s = MakeSplash(false);
    Frames(3);
    EXPECT_FALSE(s->canShowPromo());
    // With the rule off not even a record is written, so a later run with the rule on would still
    // be a first run.
    EXPECT_FALSE(std::filesystem::exists(RecordPath()));
}

TEST_F(SplashTest, DateRecordRoundTripsThroughItsFile) {
    engine::Entity::Create("Dates")->AddComponent<DateAndTimeManager>();
    EXPECT_FALSE(DateAndTimeManager::LoadDateData());  // first run: no file, no error
    DateAndTimeManager::DateSave saved{engine::Clock::FromLocalSeconds(Day(2026, 2, 27)),
                                       engine::Clock::FromLocalSeconds(Day(2026, 3, 6))};
    ASSERT_TRUE(DateAndTimeManager::SaveDateData(saved));
    // The record has a fixed size of 20 bytes: four in front, then eight for each of the two
    // dates.
    EXPECT_EQ(std::filesystem::file_size(RecordPath()), 4u + 8u + 8u);
    auto loaded = DateAndTimeManager::LoadDateData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(engine::Clock::ToLocalSeconds(loaded->CurtDate), Day(2026, 2, 27));
    EXPECT_EQ(engine::Clock::ToLocalSeconds(loaded->NextShowDate), Day(2026, 3, 6));
}

TEST_F(SplashTest, WeeklyPromoRuleFollowsTheStoredDates) {
    struct Case {
        const char* name;
        bool stored;      // a record from 2026-03-01 (next 2026-03-08) exists
        int64_t today;
        bool promo;
        int64_t expectCurt;  // the record afterwards
    };
    const int64_t first = Day(2026, 3, 1);
    // The stored next date decides: 7 March is before 8 March, so there is no promo and the record
    // stays. On 8 March the promo is due and the record moves to 8 and 15 March. After a longer
    // gap the week counts from today, so 2 April gives 9 April, not a multiple of the old date.
    for (const Case& c : std::vector<Case>{
             {"first run", false, Day(2026, 3, 1), true, Day(2026, 3, 1)},
             {"six days later", true, Day(2026, 3, 7), false, first},
             {"seven days later", true, Day(2026, 3, 8), true, Day(2026, 3, 8)},
             {"weeks later", true, Day(2026, 4, 2), true, Day(2026, 4, 2)},
             {"clock set back", true, Day(2026, 2, 20), false, first},
         }) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        // World::Reset leaves the data folder alone, and the record from the previous case would
        // turn "first run" into a later one.
        std::filesystem::remove_all(data / "DateInfo");
        engine::Clock::SetSource([&] { return first + 9 * 3600; });
        MakeSplash(false);
        if (c.stored) {
            ASSERT_TRUE(DateAndTimeManager::SaveDateData({engine::Clock::FromLocalSeconds(first),
                                                          engine::Clock::FromLocalSeconds(Day(2026, 3, 8))}));
        }
        // The day is captured by value because the source stays set after this case, when c no
        // longer exists. The odd time of day shows that the rule works in whole days: the record
        // is expected to hold midnight.
        engine::Clock::SetSource([t = c.today] { return t + 15 * 3600 + 30; });  // mid-afternoon
        SplashScreenHandler* s = MakeSplash(true);
        Frames(2);
        EXPECT_EQ(s->canShowPromo(), c.promo);
        auto record = DateAndTimeManager::LoadDateData();
        ASSERT_TRUE(record);
        EXPECT_EQ(engine::Clock::ToLocalSeconds(record->CurtDate), c.expectCurt);
        // The next date lies seven days after the current one in both outcomes, since the
        // untouched record was also saved that way.
        EXPECT_EQ(engine::Clock::ToLocalSeconds(record->NextShowDate), c.expectCurt + 7 * 86400);
    }
}

TEST_F(SplashTest, UnreadableRecordCountsAsMissingAndIsRewritten) {
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    // A .NET-style serialized object, a truncated record, a wrong tag, trailing bytes, nothing.
    std::vector<uint8_t> whole;
    {
        engine::Entity::Create("Dates")->AddComponent<DateAndTimeManager>();
        // The dates lie in 2030 on purpose. Were a damaged copy still read, its next date would be
        // later than the 2026 clock set below and the promo would be refused, so a promo proves
        // that the record was ignored.
        DateAndTimeManager::SaveDateData({engine::Clock::FromLocalSeconds(Day(2030, 1, 1)),
                                          engine::Clock::FromLocalSeconds(Day(2030, 1, 8))});
        std::ifstream in(RecordPath(), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_EQ(whole.size(), 20u);
    }
    std::vector<uint8_t> wrongTag = whole;
    // Flipping all bits of the first byte makes it differ from the right one, whatever that is,
    // while the size stays at 20.
    wrongTag[0] ^= 0xFF;
    std::vector<uint8_t> trailing = whole;
    trailing.push_back(0);
    for (const Case& c : std::vector<Case>{
             {"foreign object stream", {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                        0x0C, 0x02, 'A', 's', 's', 'e', 'm', 'b', 'l', 'y'}},
             {"truncated", std::vector<uint8_t>(whole.begin(), whole.begin() + 12)},
             {"wrong tag", wrongTag},
             {"trailing bytes", trailing},
             {"empty", {}},
         }) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        {
            // The folder exists from the save above; an output stream would not create it.
            // Truncating drops the good record that the previous case's splash wrote.
            std::ofstream out(RecordPath(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        }
        engine::LogCapture log;
        EXPECT_FALSE(DateAndTimeManager::LoadDateData());
        engine::Clock::SetFixed(2026, 5, 4, 10);
        SplashScreenHandler* s = MakeSplash(true);
        Frames(2);
        EXPECT_TRUE(s->canShowPromo());  // as on a first run
        auto record = DateAndTimeManager::LoadDateData();
        ASSERT_TRUE(record) << "the record was not rewritten";
        EXPECT_EQ(engine::Clock::ToLocalSeconds(record->CurtDate), Day(2026, 5, 4));
        // Exactly 20 bytes again, so the new record replaced the damaged bytes, longer or shorter,
        // instead of being added to them.
        EXPECT_EQ(std::filesystem::file_size(RecordPath()), 20u);
    }
}

namespace {
using framework_test::Home;
using framework_test::RunFor;
using framework_test::Step;

// The splash as its scene wires it, on a first run with the weekly rule on, so the promo is
// allowed: the video's end and the skip button both lead to OnPlayBackComplete.
class SplashPromoTest : public framework_test::FrameworkTest {
protected:
    SplashScreenHandler* splash = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::Ref<engine::Entity> videoObject;
    engine::Ref<engine::Entity> skip;

    // Wires everything while the entity is inactive and activates it last, so the components start
    // with their final settings and callbacks.
    void StartSplash() {
        const auto music = dir / "main.wav";
        framework_test::WriteWav(music, 3.0);
        framework_test::AddClip("Assets/Audio/ZorbelColoringBgMusic.mp3", music);
        StartAtHome();
        engine::Entity* e = engine::Entity::Create("Splash");
        e->SetActive(false);
        e->AddComponent<DateAndTimeManager>();
        player = e->AddComponent<engine::VideoPlayer>();
        auto* video = e->AddComponent<VideoPlayerHandler>();
        video->videoName = "video/Splash.mp4";
        splash = e->AddComponent<SplashScreenHandler>();
        splash->promoClip = "video/Promo.mp4";
        splash->runWeeklyPromoRule = true;
        videoObject = engine::Entity::Create("VideoSource", e->transform());
        splash->vidSrc = videoObject;
        skip = engine::Entity::Create("SkipButton", e->transform());
        splash->skipButt = skip;
        // The callbacks hold a Ref and test it, so an event that comes after the splash is gone
        // does nothing.
        engine::Ref<SplashScreenHandler> ref = splash;
        skip->AddComponent<engine::Button>()->onClick.AddBound([ref] { if (ref) ref->OnPlayBackComplete(); });
        video->onCompleteAction.Add([ref] { if (ref) ref->OnPlayBackComplete(); });
        e->SetActive(true);
        Step();
        // Forgets the loads made by the setup, home's own among them, so that loads[Home] counts
        // only what the splash causes.
        loads.clear();
    }
    std::string Music() const {
        auto clip = fw.audio->musicSource()->clip();
        return clip ? clip->name() : "";
    }
};
}  // namespace

// The splash video's end starts the promo in the same player with the main music at once; the
// skip button shows 5 s later and pulses (3 s down to 0.75, 3 s back) until the promo's end or a
// press of the skip button leads home.
TEST_F(SplashPromoTest, PromoBranchPlaysShowsAPulsingSkipAndEndsAtHome) {
    struct Case { const char* name; bool pressSkip; };
    for (const Case& c : std::vector<Case>{{"promo ends", false}, {"skip pressed", true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartSplash();
        ASSERT_TRUE(splash->canShowPromo());

        // The first completion starts the promo; the second, further down, finds it already shown
        // and goes home.
        splash->OnPlayBackComplete();  // the splash video's end
        // Taken before the wait for the music, so those 1.5 s count towards the sample times
        // below.
        const float start = engine::Time::time;
        EXPECT_TRUE(splash->showedPromo());
        EXPECT_EQ(player->url(), VideoPlayerHandler::ContentPath("video/Promo.mp4"));
        EXPECT_FALSE(skip->activeSelf());
        EXPECT_TRUE(videoObject->activeSelf());
        RunFor(1.5f);  // the music fades over to the new track
        EXPECT_EQ(Music(), "ZorbelColoringBgMusic");

        struct Sample { float at; bool shown; float scale; };
        // Out-quad: half of each 3 s half covers three quarters of its way.
        for (const Sample& s : std::vector<Sample>{{4.9f, false, 1},
                                                   {5.1f, true, 1},
                                                   {6.5f, true, 1 - 0.25f * 0.75f},
                                                   {8.0f, true, 0.75f},
                                                   {11.0f, true, 1},
                                                   {14.0f, true, 0.75f}}) {
            while (engine::Time::time - start < s.at - 1e-4f) Step();
            ASSERT_TRUE(skip);
            EXPECT_EQ(skip->activeSelf(), s.shown) << "at " << s.at << " s";
            // The tolerance also covers the sample at 5.1 s, where the scale has already dropped
            // to about 0.984.
            EXPECT_NEAR(skip->transform()->localScale().x, s.scale, 0.02f) << "at " << s.at << " s";
        }
        EXPECT_EQ(Active(), Home);
        EXPECT_EQ(loads[Home], 0) << "the promo went home early";

        // The promo's end is raised by hand on the player, so it reaches the splash through the
        // video handler's completion action, as a real end would.
        if (c.pressSkip) skip->GetComponent<engine::Button>()->Press();
        else player->loopPointReached.Raise(player);
        EXPECT_FALSE(videoObject->activeSelf());
        RunFor(2);
        // Exactly one load: neither route may ask for home twice.
        EXPECT_EQ(loads[Home], 1);
        EXPECT_EQ(Active(), Home);
        EXPECT_FALSE(TouchBlocked());
    }
}
