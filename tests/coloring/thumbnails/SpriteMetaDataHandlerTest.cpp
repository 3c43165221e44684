/*
 * Covers the time stamps kept for saved pictures as JSON text in the preferences. AddMetaData sets
 * or renews the stamp of a name, GetMetaData reads the list back, and SortSpriteByTime looks up
 * each record's stamp and puts the newest first. The clock is fixed in every test that compares
 * times, so the expected values are plain differences in seconds.
 */
#include "coloring/thumbnails/SpriteMetaDataHandler.h"
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Clock.h"
#include "engine/gfx/Sprite.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "tests/support/AppFixture.h"

namespace {

using ColoringGames::SpriteMetaDataHandler;

class SpriteMetaDataHandlerTest : public engine::testing::AppFixture {
protected:
    SpriteMetaDataHandlerTest() : AppFixture(Content::Empty) {}
    // Moves only the minute within one fixed hour, so two stamps differ by 60 seconds for each
    // minute between them.
    static void At(int minute) { engine::Clock::SetFixed(2026, 3, 14, 9, minute, 0); }
    // Reads the file on disk and not the values held in memory, which is how a stamp that was
    // never flushed would be noticed.
    std::string PrefsFile() const {
        return engine::ReadTextFile(dataDir() / engine::Prefs::FileName).value_or("");
    }
};

// The tray's picture record, as the sort takes it.
struct Sticker {
    std::string CategoryName;
    engine::SpritePtr Sprite;
    // Starts at -1, a value the sort does not give, so a 0 afterwards proves that the record was
    // visited and had no stamp.
    int64_t TimeStamp = -1;
};

// The category and the sprite name together make the key of the stamp: "Animals" and "1" stand for
// "Animals_1".
Sticker MakeSticker(const std::string& category, const std::string& spriteName) {
    auto tex = engine::Texture2D::Create(1, 1);
    engine::SpritePtr s = engine::Sprite::Create(tex, {0, 0, 1, 1}, {0.5f, 0.5f});
    s->name = spriteName;
    return {category, s};
}

TEST_F(SpriteMetaDataHandlerTest, StampsKeepOneEntryPerNameInFirstStampedOrderAndReachTheDisk) {
    EXPECT_FALSE(engine::Prefs::HasKey(SpriteMetaDataHandler::PlayerPrefKey));
    At(0);
    SpriteMetaDataHandler::AddMetaData("Animals_3");
    const int64_t first = engine::Clock::LocalSeconds();
    EXPECT_EQ(SpriteMetaDataHandler::GetPlayerPrefsString(),
              "{\"metaDatas\":[{\"name\":\"Animals_3\",\"timestamp\":" + std::to_string(first) + "}]}");
    EXPECT_NE(PrefsFile().find("Animals_3"), std::string::npos) << "a stamp is flushed at once";

    At(1);
    SpriteMetaDataHandler::AddMetaData("Nature_0");
    SpriteMetaDataHandler::AddMetaData("animals_3");  // names are case-sensitive
    At(2);
    // A second stamp changes the time in place: the entry stays first in the list and moves on by
    // 120 seconds, from minute 0 to minute 2.
    SpriteMetaDataHandler::AddMetaData("Animals_3");
    const auto entries = SpriteMetaDataHandler::GetMetaData();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Animals_3");
    EXPECT_EQ(entries[0].timestamp, first + 120);
    EXPECT_EQ(entries[1].name, "Nature_0");
    EXPECT_EQ(entries[1].timestamp, first + 60);
    EXPECT_EQ(entries[2].name, "animals_3");
}

TEST_F(SpriteMetaDataHandlerTest, UnreadableTextIsAnEmptyListReplacedAtTheNextStamp) {
    for (const char* text : {"", "   ", "not json", "[1, 2]", "{\"metaDatas\": 5}", "{\"metaDatas\": [{\"name\": 4}]"}) {
        SpriteMetaDataHandler::SavePlayerPrefsString(text);
        EXPECT_TRUE(SpriteMetaDataHandler::GetMetaData().empty()) << text;
        // The stamp must work on top of text that could not be read, leaving one entry and nothing
        // of the old text.
        SpriteMetaDataHandler::AddMetaData("Animals_1");
        const auto entries = SpriteMetaDataHandler::GetMetaData();
        ASSERT_EQ(entries.size(), 1u) << text;
        EXPECT_EQ(entries[0].name, "Animals_1") << text;
    }
}

TEST_F(SpriteMetaDataHandlerTest, SortPutsTheNewestFirstAndTheUnstampedLast) {
    At(0);
    SpriteMetaDataHandler::AddMetaData("Animals_1");
    At(5);
    SpriteMetaDataHandler::AddMetaData("Nature_1");
    At(9);
    SpriteMetaDataHandler::AddMetaData("Animals_2");
    // "Space" was never stamped, and "nature" differs from the stamped "Nature" by case alone, so
    // both must end up without a time.
    std::vector<Sticker> tray = {MakeSticker("Animals", "1"), MakeSticker("Space", "1"), MakeSticker("Animals", "2"),
                                 MakeSticker("Nature", "1"), MakeSticker("nature", "1")};
    SpriteMetaDataHandler::SortSpriteByTime(tray);
    // The clock still stands at minute 9, so taking off 540 seconds gives the stamp of minute 0.
    const int64_t base = engine::Clock::LocalSeconds() - 9 * 60;
    ASSERT_EQ(tray.size(), 5u);
    EXPECT_EQ(tray[0].CategoryName + tray[0].Sprite->name, "Animals2");
    EXPECT_EQ(tray[0].TimeStamp, base + 9 * 60);
    EXPECT_EQ(tray[1].CategoryName + tray[1].Sprite->name, "Nature1");
    EXPECT_EQ(tray[2].CategoryName + tray[2].Sprite->name, "Animals1");
    EXPECT_EQ(tray[2].TimeStamp, base);
    // Both unstamped records get 0, which sorts them behind any real time. Which of the two comes
    // first is not checked.
    EXPECT_EQ(tray[3].TimeStamp, 0);
    EXPECT_EQ(tray[4].TimeStamp, 0);
}

}  // namespace
