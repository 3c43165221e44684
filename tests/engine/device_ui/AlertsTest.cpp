/*
 * Checks the app's message dialogs: which buttons they show, what a tap answers, how they cover
 * the app and how several of them stack. Each dialog has its own canvas named AlertCanvas, which
 * the tests search for parts by path, such as Dialog/Button0. A tap answers with the index of the
 * button, and the dialog is gone after the next step. Callbacks collect their answers in local
 * variables, so that missing, repeated or misplaced answers show.
 */
#include "engine/device/ui/Alerts.h"
#include <algorithm>
#include <vector>
#include "DeviceUiTest.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"

namespace engine::testing {
namespace {

using device::Alerts;

class AlertsTest : public DeviceUiTest {};

TEST_F(AlertsTest, TapAnswersWithTheButtonIndexAndTheDialogGoes) {
    struct Case {
        const char* what;
        std::vector<std::string> buttons;
        int shown;      // buttons on the dialog
        int tap;        // which one is tapped
        bool warns;
    };
    // With no buttons given, the dialog makes up one labelled OK. Of three, the first two stay and
    // a warning is logged. The tapped index is also the answer that is expected.
    const Case cases[] = {
        {"one button", {"OK"}, 1, 0, false},
        {"two, the first", {"Not now", "Rate"}, 2, 0, false},
        {"two, the second", {"Not now", "Rate"}, 2, 1, false},
        {"none gives OK", {}, 1, 0, false},
        {"three keep two", {"A", "B", "C"}, 2, 1, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<int> answers;
        Alerts::Show("Title", "Message", c.buttons, [&](int i) { answers.push_back(i); });
        Step();
        Entity* canvas = Overlay("AlertCanvas");
        ASSERT_NE(canvas, nullptr) << c.what;
        EXPECT_EQ(Alerts::OpenCount(), 1) << c.what;
        EXPECT_EQ(log.Count("only the first two") > 0, c.warns) << c.what;
        int buttons = 0;
        // Looks one index past the two a dialog can have, so that a third button would be counted.
        for (int i = 0; i < 3; ++i) buttons += Child(canvas, "Dialog/Button" + std::to_string(i)) != nullptr;
        EXPECT_EQ(buttons, c.shown) << c.what;
        if (c.buttons.empty()) {
            EXPECT_EQ(Child(canvas, "Dialog/Button0/Label")->GetComponent<Text>()->text, "OK");
        }

        Tap(Child(canvas, "Dialog/Button" + std::to_string(c.tap)));
        // Comparing the whole list also catches a second answer to the same tap.
        EXPECT_EQ(answers, std::vector<int>{c.tap}) << c.what;
        Step();
        EXPECT_EQ(Overlay("AlertCanvas"), nullptr) << c.what;
        EXPECT_EQ(Alerts::OpenCount(), 0) << c.what;
        EXPECT_EQ(FindEntity("AlertCanvas"), nullptr) << c.what;
    }
}

TEST_F(AlertsTest, ShowsWordsInBoldAboveTheAppAndTakesEveryTouch) {
    // The app's own full-screen button, under the dialog.
    Entity* app = Entity::Create<RectTransform>("AppCanvas");
    app->AddComponent<Canvas>()->sortingOrder = 100;
    app->AddComponent<CanvasRaycaster>();
    Entity* under = Entity::Create<RectTransform>("Under", app->transform());
    // Fills the screen, so a touch that got past the dialog anywhere would be counted as a click.
    static_cast<RectTransform*>(under->transform())->StretchToParent();
    under->AddComponent<Image>();
    int appClicks = 0;
    under->AddComponent<Button>()->onClick.Add([&] { ++appClicks; });

    int answers = 0;
    Alerts::Show("Saved!", "Your picture is in the gallery.", {"OK"}, [&](int) { ++answers; });
    Step();
    Entity* canvas = Overlay("AlertCanvas");
    ASSERT_NE(canvas, nullptr);
    // The dialog has to sort above the app's canvas, or the app's button would take the touches.
    EXPECT_GT(canvas->GetComponent<Canvas>()->sortingOrder, 100);
    Text* title = Child(canvas, "Dialog/Title/Text")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Saved!");
    ASSERT_NE(title->fontForRendering(), nullptr);
    EXPECT_EQ(title->fontForRendering()->name(), "DejaVuSans-Bold");
    EXPECT_EQ(Child(canvas, "Dialog/Message/Text")->GetComponent<Text>()->text, "Your picture is in the gallery.");

    Tap({20, 20});  // the dimmed corner, outside the dialog
    // The dimmed area swallows the touch: the app does not hear it, and the dialog neither answers
    // nor closes.
    EXPECT_EQ(appClicks, 0);
    EXPECT_EQ(answers, 0);
    EXPECT_NE(Overlay("AlertCanvas"), nullptr);

    Tap(Child(canvas, "Dialog/Button0"));
    Step();
    // The same spot as before. The click now counts, which shows that the dialog alone had held it
    // back.
    Tap({20, 20});  // with the dialog gone the app hears touches again
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(appClicks, 1);
}

TEST_F(AlertsTest, AnswerMayShowTheNextDialogAndStackedOnesAnswerTopFirst) {
    std::vector<std::string> answers;
    // Opens a dialog from inside another one's answer, so showing has to work while the first is
    // being closed.
    Alerts::Show("First", "", {"OK"}, [&](int) {
        answers.push_back("first");
        Alerts::Show("Follow-up", "", {"OK"}, [&](int) { answers.push_back("follow-up"); });
    });
    Alerts::Show("Second", "", {"No", "Yes"}, [&](int i) { answers.push_back("second " + std::to_string(i)); });
    Step();
    EXPECT_EQ(Alerts::OpenCount(), 2);

    // Tap where the older dialog's OK and the newer one's Yes overlap: the newer one takes it.
    Entity* older = nullptr;
    Entity* newer = nullptr;
    // Both canvases have the same name, so a search by name cannot tell them apart. The first one
    // found is taken as the older, and the sorting order check below fails if that does not hold.
    for (Canvas* c : Canvas::All())
        if (c->entity()->name() == "AlertCanvas") (older ? newer : older) = c->entity();
    ASSERT_TRUE(older && newer);
    ASSERT_GT(newer->GetComponent<Canvas>()->sortingOrder, older->GetComponent<Canvas>()->sortingOrder);
    Rect ok = ScreenRect(Child(older, "Dialog/Button0")), yes = ScreenRect(Child(newer, "Dialog/Button1"));
    // The overlap runs from the larger of the two starts to the smaller of the two ends. Spans of
    // 400 to 600 and 520 to 700, for example, would share 520 to 600.
    Rect both = Rect::MinMaxRect(std::max(ok.x, yes.x), std::max(ok.y, yes.y), std::min(ok.xMax(), yes.xMax()),
                                 std::min(ok.yMax(), yes.yMax()));
    // Without an overlap the tap would prove nothing about which dialog is on top.
    ASSERT_GT(both.width, 0);
    Tap(both.center());
    // Only the newer dialog has answered: the tap does not go through to the OK button beneath it.
    EXPECT_EQ(answers, (std::vector<std::string>{"second 1"}));
    Step();
    EXPECT_EQ(Alerts::OpenCount(), 1);

    Tap(Child(Overlay("AlertCanvas"), "Dialog/Button0"));
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"second 1", "first"}));
    // Still one: the first dialog closed, and its answer opened the follow-up.
    ASSERT_EQ(Alerts::OpenCount(), 1);
    EXPECT_EQ(Child(Overlay("AlertCanvas"), "Dialog/Title/Text")->GetComponent<Text>()->text, "Follow-up");
    Tap(Child(Overlay("AlertCanvas"), "Dialog/Button0"));
    Step();
    EXPECT_EQ(Alerts::OpenCount(), 0);
    EXPECT_EQ(answers.back(), "follow-up");
}

}  // namespace
}  // namespace engine::testing
