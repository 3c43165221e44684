// app/screens/DateAndTimeManager.h
#pragma once
#include <optional>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"

namespace AppShell {

/// Reads and writes the splash's promo-date record "DateData.sav".
///
/// The file is our own fixed layout (engine::BinaryWriter): the int32 tag 0x5A445331 ("ZDS1"),
/// then CurtDate and NextShowDate, each an int64 of local-clock seconds since 1970-01-01 at
/// local midnight. Nothing else is ever read from it, so a damaged or foreign file can only fail
/// to read (a date outside the clock's years 1 to 9999 included); such a file counts as missing
/// and the next save replaces it.
class DateAndTimeManager : public engine::Behaviour {
public:
    struct DateSave {
        engine::LocalDateTime CurtDate;
        engine::LocalDateTime NextShowDate;
    };

    static constexpr int32_t FileTag = 0x5A445331;

    /// The record's folder: the data folder + "/DateInfo/", set when a manager is created.
    static inline std::string savePath;

    DateAndTimeManager() = default;

    /// Creates the folder when missing, replaces the file atomically and logs
    /// "Saved date data successfully"; a failed write is logged and returns false.
    static bool SaveDateData(const DateSave& data);
    /// Nothing when the file is missing, unreadable or not a whole record of two dates (the last
    /// two logged).
    static std::optional<DateSave> LoadDateData();

    /// The save path as it would be set now (for code that runs before a manager exists).
    static std::string DefaultSavePath();

protected:
    void OnCreated() override;
};

}  // namespace AppShell
