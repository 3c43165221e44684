// coloring/thumbnails/SpriteMetaDataHandler.h
// The time each artwork was last saved, kept in the preferences under "StickerTimeStampDB" as
// the JSON of one SpriteMetaDataDB: {"metaDatas": [{"name": ..., "timestamp": ...}, ...]}, one
// entry per name in the order the names were first stamped. Names are the last folder segment
// of a thumbnail, "_" and its file name, so one picture saved under "Thumbnails/" and
// "CBNThumbnails/" shares an entry. Times are whole local-clock seconds since 1970.
//
// The record is parsed afresh on every call; text that is empty or does not parse reads as an
// empty list and is replaced at the next stamp. Every stamp is written to disk at once.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ColoringGames {

class SpriteMetaDataHandler {
public:
    SpriteMetaDataHandler() = delete;

    static constexpr const char* PlayerPrefKey = "StickerTimeStampDB";

    struct SpriteMetaDataDB {
        struct MetaData {
            std::string name;
            int64_t timestamp = 0;
            template <class V> void Fields(V& v) { v("name", name); v("timestamp", timestamp); }
        };
        std::vector<MetaData> metaDatas;
        template <class V> void Fields(V& v) { v("metaDatas", metaDatas); }

        /// Stamps the entry of that name (exact, case-sensitive) with the current time in place,
        /// or appends a new one.
        void AddEntry(const std::string& name);
    };
    using MetaData = SpriteMetaDataDB::MetaData;

    /// Creates the key with the empty text when it is missing.
    static void Init();
    static void AddMetaData(const std::string& fileName);
    static std::string GetPlayerPrefsString();
    /// Stores the text and flushes the preferences to disk at once.
    static void SavePlayerPrefsString(const std::string& data);
    static std::vector<MetaData> GetMetaData();

    /// The time of the first entry with that name, 0 when there is none.
    static int64_t TimeStampOf(const std::vector<MetaData>& entries, const std::string& name);

    /// Gives every tray picture (a record with CategoryName, Sprite and TimeStamp) the time
    /// stamped under CategoryName + "_" + its sprite's name, 0 when none, and sorts the list
    /// newest first. Pictures of equal times keep no fixed order.
    template <class Sticker>
    static void SortSpriteByTime(std::vector<Sticker>& stickers) {
        const std::vector<MetaData> entries = GetMetaData();
        for (Sticker& s : stickers)
            s.TimeStamp = TimeStampOf(entries, s.CategoryName + "_" + (s.Sprite ? s.Sprite->name : std::string()));
        std::sort(stickers.begin(), stickers.end(),
                  [](const Sticker& a, const Sticker& b) { return a.TimeStamp > b.TimeStamp; });
    }
};

}  // namespace ColoringGames
