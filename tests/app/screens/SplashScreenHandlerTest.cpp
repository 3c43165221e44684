#include <fstream>
#include <vector>
#include "app/framework/PlayerPrefsHandler.h"
#include "app/screens/DateAndTimeManager.h"
#include "app/screens/DateTimeConstants.h"
#include "app/screens/SplashScreenHandler.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/app/screens/ScreensFixture.h"

using engine::LocalDateTime;

namespace {
class SplashTest : public ScreensFixture {
protected:
    std::filesystem::path RecordPath() const { return data / "DateInfo" / DateTimeConstants::SaveFileName; }

    SplashScreenHandler* MakeSplash(bool runRule) {
        engine::Entity* e = engine::Entity::Create("Splash");
        e->AddComponent<DateAndTimeManager>();
        auto* s = e->AddComponent<SplashScreenHandler>();
        s->runWeeklyPromoRule = runRule;
        return s;
    }

    static int64_t Day(int y, int m, int d) {
        LocalDateTime t;
        t.year = y, t.month = m, t.day = d;
        return engine::Clock::ToLocalSeconds(t);
    }
};
}  // namespace

TEST_F(SplashTest, EverySplashCountsOneLaunchOnItsFirstFrame) {
    for (int run = 1; run <= 3; ++run) {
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
    EXPECT_FALSE(std::filesystem::exists(RecordPath()));
}

TEST_F(SplashTest, DateRecordRoundTripsThroughItsFile) {
    engine::Entity::Create("Dates")->AddComponent<DateAndTimeManager>();
    EXPECT_FALSE(DateAndTimeManager::LoadDateData());  // first run: no file, no error
    DateAndTimeManager::DateSave saved{engine::Clock::FromLocalSeconds(Day(2026, 2, 27)),
                                       engine::Clock::FromLocalSeconds(Day(2026, 3, 6))};
    ASSERT_TRUE(DateAndTimeManager::SaveDateData(saved));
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
    for (const Case& c : std::vector<Case>{
             {"first run", false, Day(2026, 3, 1), true, Day(2026, 3, 1)},
             {"six days later", true, Day(2026, 3, 7), false, first},
             {"seven days later", true, Day(2026, 3, 8), true, Day(2026, 3, 8)},
             {"weeks later", true, Day(2026, 4, 2), true, Day(2026, 4, 2)},
             {"clock set back", true, Day(2026, 2, 20), false, first},
         }) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        std::filesystem::remove_all(data / "DateInfo");
        engine::Clock::SetSource([&] { return first + 9 * 3600; });
        MakeSplash(false);
        if (c.stored) {
            ASSERT_TRUE(DateAndTimeManager::SaveDateData({engine::Clock::FromLocalSeconds(first),
                                                          engine::Clock::FromLocalSeconds(Day(2026, 3, 8))}));
        }
        engine::Clock::SetSource([t = c.today] { return t + 15 * 3600 + 30; });  // mid-afternoon
        SplashScreenHandler* s = MakeSplash(true);
        Frames(2);
        EXPECT_EQ(s->canShowPromo(), c.promo);
        auto record = DateAndTimeManager::LoadDateData();
        ASSERT_TRUE(record);
        EXPECT_EQ(engine::Clock::ToLocalSeconds(record->CurtDate), c.expectCurt);
        EXPECT_EQ(engine::Clock::ToLocalSeconds(record->NextShowDate), c.expectCurt + 7 * 86400);
    }
}

TEST_F(SplashTest, UnreadableRecordCountsAsMissingAndIsRewritten) {
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    // A .NET-style serialized object, a truncated record, a wrong tag, trailing bytes, nothing.
    std::vector<uint8_t> whole;
    {
        engine::Entity::Create("Dates")->AddComponent<DateAndTimeManager>();
        DateAndTimeManager::SaveDateData({engine::Clock::FromLocalSeconds(Day(2030, 1, 1)),
                                          engine::Clock::FromLocalSeconds(Day(2030, 1, 8))});
        std::ifstream in(RecordPath(), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_EQ(whole.size(), 20u);
    }
    std::vector<uint8_t> wrongTag = whole;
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
        EXPECT_EQ(std::filesystem::file_size(RecordPath()), 20u);
    }
}
