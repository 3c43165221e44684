// app/screens/DateAndTimeManager.cpp
#include "app/screens/DateAndTimeManager.h"
#include <filesystem>
#include <vector>
#include "app/screens/DateTimeConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BinaryRecord.h"
#include "engine/storage/Paths.h"

namespace AppShell {

namespace {
// The path names the data folder of the run that made it.
const engine::ResetEntry reset{"app.date-and-time", engine::ResetPhase::Settings,
                               [] { DateAndTimeManager::savePath.clear(); }};

// Fills savePath on first use, so saving and loading also work before any manager has run
// OnCreated. The reset entry empties savePath, and the next call here then works the folder out
// afresh.
std::filesystem::path RecordFile() {
    if (DateAndTimeManager::savePath.empty()) DateAndTimeManager::savePath = DateAndTimeManager::DefaultSavePath();
    return std::filesystem::path(DateAndTimeManager::savePath + DateTimeConstants::SaveFileName);
}
}  // namespace

// SaveFolderName carries a slash at both ends, so the result can take the file name directly: a
// data folder "/data/app" gives "/data/app/DateInfo/", and RecordFile then yields
// "/data/app/DateInfo/DateData.sav".
std::string DateAndTimeManager::DefaultSavePath() {
    return engine::Paths::DataFolder().string() + DateTimeConstants::SaveFolderName;
}

void DateAndTimeManager::OnCreated() { savePath = DefaultSavePath(); }

bool DateAndTimeManager::SaveDateData(const DateSave& data) {
    engine::BinaryWriter w;
    // LoadDateData reads these three values back in the same order and widths, so both sides must
    // change together.
    w.WriteInt32(FileTag);
    w.WriteInt64(engine::Clock::ToLocalSeconds(data.CurtDate));
    w.WriteInt64(engine::Clock::ToLocalSeconds(data.NextShowDate));
    // WriteFileAtomic makes the folder when it is missing.
    if (!engine::WriteFileAtomic(RecordFile(), w.Data())) {
        engine::Log::Error("Could not save date data");
        return false;
    }
    engine::Log::Info("Saved date data successfully");
    return true;
}

std::optional<DateAndTimeManager::DateSave> DateAndTimeManager::LoadDateData() {
    const std::filesystem::path file = RecordFile();
    // With an error code passed in, exists reports a file system error as false instead of
    // throwing, so such a failure also counts as a missing record.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!engine::ReadFile(file, bytes)) return std::nullopt;
    engine::BinaryReader r(bytes);
    // All three reads run before anything is checked; a file that is too short shows up as an
    // empty optional in the test below.
    const auto tag = r.ReadInt32();
    const auto curt = r.ReadInt64();
    const auto next = r.ReadInt64();
    // Bounds the seconds before FromLocalSeconds sees them, since a damaged file can hold any
    // 64-bit number.
    auto isDate = [](std::optional<int64_t> s) {
        return s && *s >= engine::Clock::MinLocalSeconds && *s <= engine::Clock::MaxLocalSeconds;
    };
    // The emptiness test on the tag must stay ahead of its dereference. AtEnd also turns down a
    // file that starts with a valid record but has bytes left over.
    if (!tag || *tag != FileTag || !isDate(curt) || !isDate(next) || !r.AtEnd()) {
        engine::Log::Warning(engine::Str("Date data unreadable, treated as missing: ", file.string()));
        return std::nullopt;
    }
    DateSave data{engine::Clock::FromLocalSeconds(*curt), engine::Clock::FromLocalSeconds(*next)};
    engine::Log::Info("Loaded Date Data Successfully!");
    return data;
}

}  // namespace AppShell
