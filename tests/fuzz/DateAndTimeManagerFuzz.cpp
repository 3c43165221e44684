// The splash's date record "DateData.sav": a damaged or foreign file counts as missing, never
// a crash, and a record that reads saves to one that reads as the same dates.
#include <cstring>
#include "app/screens/DateAndTimeManager.h"
#include "engine/core/Clock.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace AppShell;

namespace {
bool SameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return engine::Clock::ToLocalSeconds(a) == engine::Clock::ToLocalSeconds(b) && a.year == b.year &&
           a.month == b.month && a.day == b.day && a.dayOfWeek == b.dayOfWeek && a.dayOfYear == b.dayOfYear;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DateAndTimeManager::savePath = (fuzz::DataFolder() / "DateInfo").string() + "/";
    fuzz::EmptyFolder(DateAndTimeManager::savePath);
    fuzz::WriteFile(DateAndTimeManager::savePath + "DateData.sav", data, size);
    std::optional<DateAndTimeManager::DateSave> read = DateAndTimeManager::LoadDateData();
    if (!read) return 0;
    fuzz::Expect(DateAndTimeManager::SaveDateData(*read), "a date record that read does not save");
    std::optional<DateAndTimeManager::DateSave> again = DateAndTimeManager::LoadDateData();
    fuzz::Expect(again && SameDate(again->CurtDate, read->CurtDate) && SameDate(again->NextShowDate, read->NextShowDate),
                 "a saved date record reads back as other dates");
    return 0;
}
