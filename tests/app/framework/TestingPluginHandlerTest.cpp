/*
 * Runs each action of the test screen against a dialog built by hand and checks the texts shown
 * and the log line its button writes. Each row rebuilds the app, wires the dialog's fields, calls
 * the action through a member pointer, answers it and counts log lines. The dialog must be wired
 * before the action runs, since the action fills those fields.
 */
#include "app/framework/TestingPluginHandler.h"
#include <gtest/gtest.h>
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/app/framework/FrameworkFixture.h"

using namespace framework_test;

namespace {

class TestingPluginHandlerTest : public FrameworkTest {};

engine::Text* Label(engine::Transform* parent, const char* name) {
    return engine::Entity::Create<engine::RectTransform>(name, parent)->AddComponent<engine::Text>();
}

// Gives the button a child text, which is where the dialog's button captions are read from in its
// own tests.
engine::Button* DialogButton(engine::Transform* parent, const char* name) {
    auto* b = engine::Entity::Create<engine::RectTransform>(name, parent)->AddComponent<engine::Button>();
    Label(b->transform(), "Label");
    return b;
}

}  // namespace

// Each button of the test screen shows its panel with its texts, and the pressed button's
// action writes its line.
TEST_F(TestingPluginHandlerTest, ButtonsShowThePanelsWithTheirTexts) {
    using Op = void (VazeDuzOzadiv::TestingPluginHandler::*)();
    enum Press { None, Positive, Negative, Gate };
    // A null title or message is not checked, and a null line means that none of the known lines
    // may be logged.
    struct Case { const char* rule; Op op; const char* title; const char* message; Press press; const char* line; };
    using T = VazeDuzOzadiv::TestingPluginHandler;
    const std::vector<Case> cases = {
        {"no button", &T::ShowPopUpWithNoButton, "Please wait..", "Processing your request", None, nullptr},
        {"single button", &T::ShowPopUpWithSingleButton, "Success", nullptr, Positive, "Button clicked!!!"},
        {"double, download", &T::ShowPopUpWithDoubleButton, "Notice", "New update available", Positive, "Download Clicked"},
        {"double, cancel", &T::ShowPopUpWithDoubleButton, "Notice", "New update available", Negative, "Cancel Clicked"},
        {"parental gate", &T::OpenParentalGate, nullptr, nullptr, Gate, "After access"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TearDown();
        SetUp();
        StartAtHome();
        auto* popup = fw.entity->GetComponent<VazeDuzOzadiv::PopUpDialogHandler>();
        engine::Entity* dialog = engine::Entity::Create<engine::RectTransform>("Dialog", fw.entity->transform());
        popup->popUpDailog = dialog;
        popup->titleField = Label(dialog->transform(), "Title");
        popup->messageField = Label(dialog->transform(), "Message");
        popup->positiveBtn = DialogButton(dialog->transform(), "Positive");
        popup->negativeBtn = DialogButton(dialog->transform(), "Negative");
        auto* screen = engine::Entity::Create("TestScreen")->AddComponent<T>();
        // Lets the new screen have its first frame before its action is called.
        Step();

        engine::LogCapture log;
        (screen->*c.op)();
        if (c.title) {
            EXPECT_EQ(popup->titleField->text, c.title);
        }
        if (c.message) {
            EXPECT_EQ(popup->messageField->text, c.message);
        }
        // Calls the click handlers directly, so the row needs neither a tap nor the end of a
        // slide.
        if (c.press == Positive) popup->OnPositiveButtonClick();
        if (c.press == Negative) popup->OnNegativeBtnClick();
        // Counts back from the engine clock, so the age stays at about 40 whatever the year: with
        // 2030 on the clock, 1990 is entered.
        if (c.press == Gate)
            fw.pm->parentalGateHandler()->ValidateDob(std::to_string(engine::Clock::Now().year - 40));
        RunFor(1);
        // Counts all four lines in every row: for the cancel row "Cancel Clicked" must appear once
        // and the other three not at all, so a wrong or doubled action fails.
        for (const char* line : {"Button clicked!!!", "Download Clicked", "Cancel Clicked", "After access"})
            EXPECT_EQ(log.Count(line), c.line && std::string(c.line) == line ? 1 : 0) << line;
    }
}
