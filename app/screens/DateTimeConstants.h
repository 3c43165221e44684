// app/screens/DateTimeConstants.h
#pragma once

namespace AppShell {

/// Where the splash keeps its promo dates, under the app's data folder.
struct DateTimeConstants {
    static constexpr const char* SaveFolderName = "/DateInfo/";
    static constexpr const char* SaveFileName = "DateData.sav";
};

}  // namespace AppShell
