/*
 * Checks which saved date records are accepted, by writing raw bytes to the file the manager reads
 * and then calling LoadDateData. Each case overwrites the record before it. A refused record has
 * to show in two ways, as an empty result and as a line in the log.
 */
#include "app/screens/DateAndTimeManager.h"
#include <fstream>
#include <vector>
#include "app/screens/DateTimeConstants.h"
#include "engine/core/Log.h"
#include "engine/storage/BinaryRecord.h"
#include "tests/app/screens/ScreensFixture.h"

using namespace AppShell;

namespace {
class DateAndTimeManagerTest : public ScreensFixture {
protected:
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the load.
    void WriteRecord(const std::vector<uint8_t>& bytes) const {
        std::filesystem::create_directories(data / "DateInfo");
        std::ofstream(data / "DateInfo" / DateTimeConstants::SaveFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A tag of 4 bytes and two dates of 8 make 20 bytes, the same length as the raw array in the
    // test.
    static std::vector<uint8_t> Record(int64_t curt, int64_t next) {
        engine::BinaryWriter w;
        w.WriteInt32(DateAndTimeManager::FileTag);
        w.WriteInt64(curt);
        w.WriteInt64(next);
        return w.Take();
    }
};
}  // namespace

// Each limit is tried on the next or the current date: MaxLocalSeconds itself still reads, while
// one second more, or one second less than MinLocalSeconds, is refused.
TEST_F(DateAndTimeManagerTest, ARecordWithDatesBeyondTheClockCountsAsMissing) {
    engine::Entity::Create("Dates")->AddComponent<DateAndTimeManager>();
    const int64_t today = 20'000 * int64_t{86400};
    struct Case { const char* name; std::vector<uint8_t> bytes; bool reads; };
    for (const Case& c : std::vector<Case>{
             {"whole", Record(today, today + 7 * 86400), true},
             {"the last day the clock knows", Record(today, engine::Clock::MaxLocalSeconds), true},
             // A damaged file found in the field: the right tag, then a next date in year ~18 billion.
             {"found in the field",
              {0x31, 0x53, 0x44, 0x5a, 0x00, 0xf1, 0x53, 0x65, 0x00, 0x00, 0x04, 0x00,
               0xc0, 0x18, 0x5d, 0x65, 0x00, 0x00, 0x00, 0x08},
              false},
             {"past year 9999", Record(today, engine::Clock::MaxLocalSeconds + 1), false},
             {"before year 1", Record(engine::Clock::MinLocalSeconds - 1, today), false},
         }) {
        WriteRecord(c.bytes);
        // A new capture for each case, so a refusal logged earlier is not counted again.
        engine::LogCapture log;
        auto loaded = DateAndTimeManager::LoadDateData();
        EXPECT_EQ(loaded.has_value(), c.reads) << c.name;
        EXPECT_EQ(log.Contains("Date data unreadable"), !c.reads) << c.name;
    }
}
