/*
 * Checks that the settings panel, the stored music and sounds switches and the playing music agree
 * with one another. Opening the panel brings the toggles in line with the stored values, and a tap
 * stores the new value, changes the sound and may give a click. The tests put one of these out of
 * step, act through the panel, and look at the others.
 */
#include "PanelsFixture.h"
#include "app/framework/PlayerPrefsHandler.h"

namespace panels_test {
namespace {

using VazeDuzOzadiv::PlayerPrefsHandler;
using VazeDuzOzadiv::PrefsAttribute;

class SettingsHandlerTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // The music plays from the start, so a test can see a toggle pause it.
        audio->musicSource()->SetClip(clip);
        audio->musicSource()->Play();
    }
    engine::Toggle* Music() const { return settings->musicToggleBtn.get(); }
    engine::Toggle* Sounds() const { return settings->soundsToggleBtn.get(); }
    bool MusicPlaying() const { return audio->musicSource()->isPlaying(); }
};

TEST_F(SettingsHandlerTest, FreshInstallOpensWithBothOn) {
    // Turned off without running the handler, so nothing is stored and opening has to bring both
    // back on from the defaults.
    Music()->SetIsOnWithoutNotify(false);
    Sounds()->SetIsOnWithoutNotify(false);
    settings->ShowSettings();
    EXPECT_TRUE(Music()->isOn());
    EXPECT_TRUE(Sounds()->isOn());
    RunFor(0.6f);
    EXPECT_TRUE(settings->settings->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("music"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("sounds"), 1);
}

TEST_F(SettingsHandlerTest, TogglesWriteTheSwitchesAndSwitchTheSound) {
    struct Case {
        bool music;        // which toggle the grown-up taps
        bool startOn;
        const char* key;
        bool musicPlaying;
        int clicks;        // the click is heard only with sounds on afterwards
    };
    // Turning sounds off is the silent row: the value is stored before the click is asked for, so
    // no click is heard. Turning sounds on gives one click for the same reason.
    const Case cases[] = {
        {true, true, "music", false, 1},
        {true, false, "music", true, 1},
        {false, true, "sounds", true, 0},
        {false, false, "sounds", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.startOn ? " off" : " on"));
        // Sets the toggle under test to its starting state and the other to on, so a change in the
        // music or the clicks comes from the tap.
        PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, c.music ? c.startOn : true);
        PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, c.music ? true : c.startOn);
        // The music sounds exactly when its switch is on, as the app starts it.
        audio->PauseBgMusic();
        audio->PlayBgMusic();
        ASSERT_EQ(MusicPlaying(), PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
        settings->ShowSettings();
        RunFor(0.6f);
        // Starts counting after the panel is open, so only sounds caused by the tap count.
        CountSound(CommonSound::ButtonClick);

        Tap(c.music ? Music() : Sounds());
        EXPECT_EQ(engine::Prefs::GetInt(c.key), c.startOn ? 0 : 1);
        EXPECT_EQ((c.music ? Music() : Sounds())->isOn(), !c.startOn);
        EXPECT_EQ(MusicPlaying(), c.musicPlaying);
        EXPECT_EQ(SoundPlays(), c.clicks);
        // Kept across a restart: the preferences file has it.
        engine::Prefs::Reset();
        EXPECT_EQ(engine::Prefs::GetInt(c.key), c.startOn ? 0 : 1);
    }
}

TEST_F(SettingsHandlerTest, OpeningFlipsAToggleThatDiffersFromItsSwitch) {
    PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, false);
    // Makes sure the two really disagree first: the stored switch is off while the toggle is on.
    ASSERT_TRUE(Music()->isOn());
    ASSERT_TRUE(MusicPlaying());
    settings->ShowSettings();
    // The flip ran the handler once with the stored state: music paused to match.
    EXPECT_FALSE(Music()->isOn());
    EXPECT_FALSE(MusicPlaying());
    // The flip writes the stored value again; it must still be 0 and not its opposite.
    EXPECT_EQ(engine::Prefs::GetInt("music"), 0);
}

TEST_F(SettingsHandlerTest, CloseClicksAndSlidesOut) {
    settings->ShowSettings();
    RunFor(0.6f);
    CountSound(CommonSound::ButtonClick);
    Tap(settingsClose);
    EXPECT_EQ(SoundPlays(), 1);
    RunFor(0.6f);
    EXPECT_FALSE(settings->settings->activeSelf());
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(SettingsHandlerTest, SupportOpensAnEmptyMail) {
    std::vector<std::string> sent;
    // Takes the place of sending mail. Each text is copied into a string, because the view need
    // not stay valid after the call.
    VazeDuzOzadiv::SettingsHandler::SendEmail = [&](std::string_view m) { sent.emplace_back(m); };
    CountSound(CommonSound::ButtonClick);
    settings->OnSupportClicked();
    EXPECT_EQ(sent, std::vector<std::string>{""});
    EXPECT_EQ(SoundPlays(), 1);
}

}  // namespace
}  // namespace panels_test
