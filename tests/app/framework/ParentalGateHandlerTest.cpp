/*
 * Drives the parental gate by tapping its pad, with the clock fixed in 2026, and checks who is let
 * in and when. A typical test opens the gate with an action that counts its runs, steps 0.6 s
 * while the panel slides in, and taps a year. The fourth digit triggers the check, and a granted
 * action runs only after the panel has slid out. Tests must therefore keep stepping before they
 * read the count or expect the panel to be hidden.
 */
#include "PanelsFixture.h"
#include "engine/core/Log.h"

namespace panels_test {
namespace {

using VazeDuzOzadiv::ParentalGateHandler;

class ParentalGateHandlerTest : public PanelsTest {
protected:
    engine::Entity* Panel() const { return gate->parentalGate.get(); }
    // The pad runs 1 to 9 and then 0, so digit 7 is at index 6 and digit 0 at index 9.
    engine::Button* Key(int digit) const {
        const auto& keys = gate->inputButtons();
        return keys.at(digit == 0 ? 9 : digit - 1).get();
    }
    std::string Slots() const {
        std::string s;
        for (const auto& t : gate->inputTexts()) s += t->text;
        return s;
    }
    /// Steps until the action has run or the time is up; the seconds stepped.
    static float RunUntilRuns(const int& runs, float maxSeconds) {
        // runs is taken by reference so that the loop sees the action change it. Time is tested
        // between frames, so the result can pass maxSeconds by up to one frame.
        const float start = engine::Time::time;
        while (runs == 0 && engine::Time::time - start < maxSeconds) Step();
        return engine::Time::time - start;
    }
    /// Taps the year's digits on the pad.
    void TapYear(const std::string& year) {
        // Expects decimal digits only: '7' - '0' is 7, while another character would give an index
        // outside the pad.
        for (char ch : year) Tap(Key(ch - '0'));
    }
};

TEST_F(ParentalGateHandlerTest, FirstFrameFindsTheSlotsAndNumbersThePad) {
    ASSERT_EQ(gate->inputTexts().size(), 4u);
    ASSERT_EQ(gate->inputButtons().size(), 10u);
    EXPECT_EQ(Slots(), "----");
    std::string labels;
    for (const auto& b : gate->inputButtons()) labels += b->entity()->GetComponentInChildren<engine::Text>(true)->text;
    EXPECT_EQ(labels, "1234567890");
    // The closed panel is parked below the screen, where its slide in begins.
    EXPECT_FLOAT_EQ(Rect(Panel())->anchoredPosition().y, -1500);
}

TEST_F(ParentalGateHandlerTest, YearOfBirthTable) {
    // The clock reads 2026; the range is 18 to 99 unless the settings say otherwise.
    struct Case {
        const char* year;
        int minAge, maxAge;   // 0: the default
        bool backShownAtOpen;
        bool granted;
        const char* line;
    };
    // The age is the plain difference of years, and both ends of the range are included. With a
    // minimum of 21, 2005 gives 21 and passes while 2006 gives 20 and fails; with a maximum of 65,
    // 1956 gives 70 and fails.
    const Case cases[] = {
        {"2008", 0, 0, false, true, "Access granted!"},    // exactly 18
        {"1927", 0, 0, true, true, "Access granted!"},     // exactly 99
        {"2009", 0, 0, false, false, "Access denied!"},    // 17
        {"1926", 0, 0, true, false, "Access denied!"},     // 100
        {"0000", 0, 0, false, false, "Access denied!"},
        {"2026", 0, 0, true, false, "Access denied!"},
        {"2005", 21, 0, false, true, "Access granted!"},   // the settings move the range
        {"2006", 21, 0, true, false, "Access denied!"},
        {"1956", 0, 65, false, false, "Access denied!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // Drops the limits of the previous row. A 0 in the table then leaves the setting absent,
        // so the default applies.
        engine::Settings::Clear();
        if (c.minAge) engine::Settings::Set(ParentalGateHandler::MinAgeSetting, std::to_string(c.minAge));
        if (c.maxAge) engine::Settings::Set(ParentalGateHandler::MaxAgeSetting, std::to_string(c.maxAge));
        back->entity()->SetActive(c.backShownAtOpen);

        int runs = 0;
        gate->ShowParentalGate([&] { ++runs; });
        RunFor(0.6f);
        ASSERT_TRUE(Panel()->activeSelf());
        EXPECT_EQ(Slots(), "----");

        CountSound(CommonSound::Error);
        engine::LogCapture log;
        TapYear(c.year);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(TouchBlocked());
        EXPECT_EQ(SoundPlays(), c.granted ? 0 : 1);
        // A refused answer leaves the back button as it was when the gate opened.
        EXPECT_EQ(back->entity()->activeSelf(), c.backShownAtOpen);

        // A refused row waits out the full second, which shows that the action does not run late
        // either.
        const float wait = RunUntilRuns(runs, 1.0f);
        EXPECT_EQ(runs, c.granted ? 1 : 0);
        if (c.granted) {
            // The action is due one slide after the last digit; two frames of slack cover the
            // frames spent on the tap.
            EXPECT_NEAR(wait, ParentalGateHandler::Duration, 2 * Dt);
        }
        RunFor(0.3f);
        EXPECT_EQ(runs, c.granted ? 1 : 0);
        EXPECT_FALSE(Panel()->activeSelf());
        EXPECT_FALSE(TouchBlocked());
    }
}

TEST_F(ParentalGateHandlerTest, PressesWhileSlidingOutAreSwallowed) {
    int runs = 0;
    gate->ShowParentalGate([&] { ++runs; });
    RunFor(0.6f);
    engine::LogCapture log;
    TapYear("1990");
    // These two taps take four frames, about 0.07 s, and land while the panel is still sliding
    // out. They must neither start a new entry nor trigger a second check.
    Tap(Key(5));
    Tap(Key(5));
    EXPECT_EQ(log.Count("Access granted!"), 1);
    EXPECT_EQ(Slots(), "1990");
    RunFor(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ParentalGateHandlerTest, CloseButtonNeverRunsTheAction) {
    int runs = 0;
    gate->ShowParentalGate([&] { ++runs; });
    RunFor(0.6f);
    // Leaves the entry half filled, so the reopened gate has something to clear.
    TapYear("19");
    CountSound(CommonSound::ButtonClick);
    Tap(gateClose);
    EXPECT_EQ(SoundPlays(), 1);
    RunFor(1);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(runs, 0);

    // The next show starts afresh, and only its own action runs.
    int second = 0;
    gate->ShowParentalGate([&] { ++second; });
    // Read before any frame is stepped: ShowParentalGate itself resets the slots.
    EXPECT_EQ(Slots(), "----");
    RunFor(0.6f);
    TapYear("1980");
    RunFor(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ParentalGateHandlerTest, EveryPadPressClicks) {
    gate->ShowParentalGate({});
    RunFor(0.6f);
    CountSound(CommonSound::ButtonClick);
    TapYear("20");
    EXPECT_EQ(SoundPlays(), 2);
    EXPECT_EQ(Slots(), "20--");
}

TEST_F(ParentalGateHandlerTest, AnUnreadableYearIsLoggedAndClosesTheGate) {
    gate->ShowParentalGate([] { FAIL() << "no access for an unreadable year"; });
    RunFor(0.6f);
    engine::LogCapture log;
    // Called directly because the pad can enter nothing but digits.
    gate->ValidateDob("19x0");
    EXPECT_TRUE(log.Contains("Unable to parse dob!"));
    RunFor(1);
    EXPECT_FALSE(Panel()->activeSelf());
}

}  // namespace
}  // namespace panels_test
