/*
 * Checks how the framework's switches, booleans and launch counter are kept in engine Prefs, and
 * which writes reach the file. Restart() is the main tool: it forgets the values in memory and
 * loads the file, so what is still readable afterwards was saved. Status switches and the launch
 * counter save as they write, whereas SetBool changes memory only.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <limits>
#include "app/framework/PlayerPrefsHandler.h"
#include "engine/storage/Prefs.h"
#include "tests/support/AppFixture.h"

using VazeDuzOzadiv::PlayerPrefsHandler;
using VazeDuzOzadiv::PrefsAttribute;
namespace fs = std::filesystem;

namespace {
class PlayerPrefsHandlerTest : public engine::testing::AppFixture {
protected:
    // Drops the memory state, as a new run of the app would, and reads the file again.
    static void Restart() { engine::Prefs::Reset(); engine::Prefs::Load(); }
};
}  // namespace

TEST_F(PlayerPrefsHandlerTest, SwitchesAreOnByDefaultAndTheDefaultIsStored) {
    for (PrefsAttribute a : {PrefsAttribute::MusicStatus, PrefsAttribute::SoundsStatus}) {
        const char* key = PlayerPrefsHandler::attributes.at(static_cast<size_t>(a));
        // Shows that the key is absent, so the value stored later can only come from GetStatus.
        EXPECT_FALSE(engine::Prefs::HasKey(key));
        EXPECT_TRUE(PlayerPrefsHandler::GetStatus(a));
        Restart();  // written and saved by the first read
        // The fallback of -1 tells a stored 1 from a missing key.
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), 1);
    }
    EXPECT_STREQ(PlayerPrefsHandler::attributes[0], "music");
    EXPECT_STREQ(PlayerPrefsHandler::attributes[1], "sounds");
}

TEST_F(PlayerPrefsHandlerTest, SetPrefValueSurvivesARestart) {
    PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, false);
    Restart();
    EXPECT_FALSE(PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
    EXPECT_TRUE(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
    EXPECT_EQ(engine::Prefs::GetInt("sounds", -1), 0);
}

TEST_F(PlayerPrefsHandlerTest, OddSwitchValueReadsOffAndStays) {
    // Only 1 reads as on. Because the key exists, reading must not replace the odd value with the
    // default.
    engine::Prefs::SetInt("music", 2);
    EXPECT_FALSE(PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
    EXPECT_EQ(engine::Prefs::GetInt("music"), 2);
}

TEST_F(PlayerPrefsHandlerTest, BooleansAreZeroOrOneAndNotSavedAtOnce) {
    EXPECT_FALSE(PlayerPrefsHandler::GetBool("seenTutorial"));
    EXPECT_FALSE(PlayerPrefsHandler::HasKey("seenTutorial"));
    PlayerPrefsHandler::SetBool("seenTutorial", true);
    EXPECT_TRUE(PlayerPrefsHandler::GetBool("seenTutorial"));
    EXPECT_EQ(engine::Prefs::GetInt("seenTutorial"), 1);
    // Booleans follow the same rule: 7 is neither 0 nor 1 and reads as false.
    engine::Prefs::SetInt("seenTutorial", 7);
    EXPECT_FALSE(PlayerPrefsHandler::GetBool("seenTutorial"));
    // Nothing has saved since SetBool, so reloading the file loses the key.
    Restart();
    EXPECT_FALSE(PlayerPrefsHandler::HasKey("seenTutorial"));
}

TEST_F(PlayerPrefsHandlerTest, LaunchCounterCountsAndWrapsToOne) {
    struct Case { int stored; bool present; int expected; };
    // Covers a missing counter, which reads as 0 and becomes 1, a plain step from 4 to 5, the step
    // up to the largest int, and the wrap from there to 1. Adding one to the largest int would
    // overflow, which is undefined for a signed type.
    for (const Case& c : {Case{0, false, 1}, Case{4, true, 5},
                          Case{std::numeric_limits<int>::max() - 1, true, std::numeric_limits<int>::max()},
                          Case{std::numeric_limits<int>::max(), true, 1}}) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::DeleteAll();
        if (c.present) engine::Prefs::SetInt("AppLaunchCount", c.stored);
        EXPECT_EQ(PlayerPrefsHandler::GetAppLaunchCount(), c.stored);
        PlayerPrefsHandler::IncrementAppLaunchCounter();
        Restart();
        EXPECT_EQ(PlayerPrefsHandler::GetAppLaunchCount(), c.expected);
    }
}
