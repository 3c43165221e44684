/*
 * Drives the pop-up dialog through its three show calls, taps and simulated time, then checks
 * texts, button visibility, callbacks and touch blocking. A test shows a dialog, runs 0.6 s so the
 * slide is over, taps a button, and runs another 0.6 s before it expects the dialog to be
 * inactive. The callbacks count into locals captured by reference, so the counts show which
 * listener ran and how often.
 */
#include "PanelsFixture.h"

namespace panels_test {
namespace {

class PopUpDialogHandlerTest : public PanelsTest {
protected:
    engine::Entity* Dialog() const { return popup->popUpDailog.get(); }
    // The true argument lets the text be found on a hidden button too; the replacement test reads
    // the hidden negative button this way.
    static std::string Label(engine::Button* b) { return b->entity()->GetComponentInChildren<engine::Text>(true)->text; }
    bool Shown(engine::Button* b) const { return b->entity()->activeSelf(); }
};

TEST_F(PopUpDialogHandlerTest, VariantsShowTheirButtonsAndRunOnlyTheTappedAction) {
    enum Variant { None, Single, Double };
    struct Case {
        Variant variant;
        bool tapPositive;   // which button the child taps (when shown)
        bool positiveShown, negativeShown;
        int positiveRuns, negativeRuns;
    };
    const Case cases[] = {
        {None, true, false, false, 0, 0},
        {Single, true, true, false, 1, 0},
        {Double, true, true, true, 1, 0},
        {Double, false, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        // Gives each row its own number: None is 1, Single is 11, Double is 21 when the positive
        // button is tapped and 20 when the negative one is.
        SCOPED_TRACE(static_cast<int>(c.variant) * 10 + c.tapPositive);
        int positive = 0, negative = 0;
        switch (c.variant) {
            case None: popup->ShowPopUpWithNoButton("Title", "Message"); break;
            case Single: popup->ShowPopUpWithSingleButton("Title", "Message", "OK", [&] { ++positive; }); break;
            case Double:
                popup->ShowPopUpWithDoubleButton("Title", "Message", "Yes", [&] { ++positive; }, "No", [&] { ++negative; });
                break;
        }
        EXPECT_EQ(popup->titleField->text, "Title");
        EXPECT_EQ(popup->messageField->text, "Message");
        EXPECT_EQ(Shown(popup->positiveBtn), c.positiveShown);
        EXPECT_EQ(Shown(popup->negativeBtn), c.negativeShown);
        if (c.variant == Single) {
            EXPECT_EQ(Label(popup->positiveBtn), "OK");
        }
        if (c.variant == Double) {
            EXPECT_EQ(Label(popup->positiveBtn), "Yes");
            EXPECT_EQ(Label(popup->negativeBtn), "No");
        }
        RunFor(0.6f);
        ASSERT_TRUE(Dialog()->activeSelf());

        // The dialog without buttons can only be closed from code. Each row must end closed,
        // because the next one reuses the same popup.
        if (c.variant == None) popup->HidePopUpDialog();
        else Tap(c.tapPositive ? popup->positiveBtn.get() : popup->negativeBtn.get());
        // Checked before more time runs: the action belongs to the tap itself, not to the end of
        // the slide.
        EXPECT_EQ(positive, c.positiveRuns);
        EXPECT_EQ(negative, c.negativeRuns);
        RunFor(0.6f);
        EXPECT_FALSE(Dialog()->activeSelf());
        EXPECT_FALSE(TouchBlocked());
    }
}

TEST_F(PopUpDialogHandlerTest, ANewShowReplacesTextsButtonsAndListeners) {
    int first = 0, second = 0;
    // Both old actions raise the same counter, so a leftover listener on either button would show
    // up in first.
    popup->ShowPopUpWithDoubleButton("One", "First", "Yes", [&] { ++first; }, "No", [&] { ++first; });
    RunFor(0.6f);
    popup->ShowPopUpWithSingleButton("Two", "Second", "OK", [&] { ++second; });
    // Already in place: nothing slides and touch stays free.
    EXPECT_FALSE(TouchBlocked());
    EXPECT_EQ(popup->titleField->text, "Two");
    EXPECT_EQ(popup->messageField->text, "Second");
    EXPECT_FALSE(Shown(popup->negativeBtn));
    EXPECT_EQ(Label(popup->negativeBtn), "");
    Tap(popup->positiveBtn.get());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopUpDialogHandlerTest, ResetKeepsTheContentsOwnListener) {
    int bound = 0, runtime = 0;
    popup->positiveBtn->onClick.AddBound([&] { ++bound; });
    popup->ShowPopUpWithSingleButton("T", "M", "OK", [&] { ++runtime; });
    popup->ResetPopUpDialog();
    EXPECT_FALSE(Shown(popup->positiveBtn));
    EXPECT_EQ(popup->titleField->text, "");
    // Raised directly, since the reset has hidden the button and it can't be tapped.
    popup->positiveBtn->onClick.Raise();
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(runtime, 0);
}

TEST_F(PopUpDialogHandlerTest, AnActionMayOpenTheNextDialog) {
    int second = 0;
    popup->ShowPopUpWithSingleButton("One", "First", "Next", [&] {
        popup->ShowPopUpWithSingleButton("Two", "Second", "OK", [&] { ++second; });
    });
    RunFor(0.6f);
    Tap(popup->positiveBtn.get());
    // The second dialog's texts are in place when the first one's click ends by hiding.
    EXPECT_EQ(popup->titleField->text, "Two");
    RunFor(0.6f);
    EXPECT_FALSE(Dialog()->activeSelf());
    // The click runs its action first and hides afterwards, so the second dialog is filled in but
    // closed by the first one's click, and its own action never runs.
    EXPECT_EQ(second, 0);
}

// A screen that asks for a dialog on its own first frame may run before the handler's.
class PopUpBeforeFirstFrameTest : public PanelsTest {
protected:
    // Being empty, it keeps the fixture's own version of this hook from running ahead of the
    // test's first call.
    void AfterBuild() override {}
};

TEST_F(PopUpBeforeFirstFrameTest, KeepsItsContent) {
    int runs = 0;
    popup->ShowPopUpWithSingleButton("Early", "Hello", "OK", [&] { ++runs; });
    // The frames run here must not clear the texts and the listener set by the early call.
    RunFor(0.6f);
    EXPECT_EQ(popup->titleField->text, "Early");
    EXPECT_EQ(popup->positiveBtn->entity()->GetComponentInChildren<engine::Text>(true)->text, "OK");
    EXPECT_TRUE(popup->popUpDailog->activeSelf());
    Tap(popup->positiveBtn.get());
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace panels_test
