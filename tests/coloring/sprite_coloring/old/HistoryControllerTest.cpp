/*
 * Drives the undo history with real strokes and compares both the stacks and the pixels at the
 * centre of the parts. An entry holds a copy of a part's buffer from before a stroke; undo puts it
 * back and makes the step available to redo. The later tests cover the size limit, clearing, parts
 * that have been destroyed and the release of the copies.
 */
#include "OldPaintFixture.h"
#include "coloring/palettes/RightPanelItems.h"

namespace old_paint_test {
namespace {

using HistoryControllerTest = OldPaintTest;

const Color32 Clear{0, 0, 0, 0}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// One history serves both parts, so undo follows the order of strokes and not the active part.
TEST_F(HistoryControllerTest, UndoAndRedoWalkTheStrokesInOrderAcrossParts) {
    PaintStroke(a, Color::red());
    PaintStroke(b, Color::green());
    PaintStroke(a, Color::blue());
    ASSERT_EQ(history->history().undoStack().size(), 3u);

    // Each step: the action, then what A and B show and the redo count t.
    struct Step { const char* what; void (HistoryController::*act)(); Color32 a, b; int t; };
    // The rows run on from one another, so their order matters. t is zero or negative: it drops by
    // one per undo and rises by one per redo. After three undos it is -3, and a further undo on
    // the empty stack leaves it there.
    for (const Step& s : std::vector<Step>{
             {"undo the blue", &HistoryController::Undo, Red, Green, -1},
             {"undo the green on B, whichever part is active", &HistoryController::Undo, Red, Clear, -2},
             {"redo the green", &HistoryController::Redo, Red, Green, -1},
             {"undo it again", &HistoryController::Undo, Red, Clear, -2},
             {"undo the red", &HistoryController::Undo, Clear, Clear, -3},
             {"an empty undo stack changes nothing", &HistoryController::Undo, Clear, Clear, -3},
             {"redo the red", &HistoryController::Redo, Red, Clear, -2}}) {
        (history->*s.act)();
        EXPECT_EQ(Centre(a), s.a) << s.what;
        EXPECT_EQ(Centre(b), s.b) << s.what;
        EXPECT_EQ(history->history().t(), s.t) << s.what;
    }

    // A new stroke drops both redo entries: redo does nothing after it.
    PaintStroke(b, Color::blue());
    EXPECT_EQ(history->history().t(), 0);
    EXPECT_TRUE(history->history().redoStack().empty());
    history->Redo();
    EXPECT_EQ(Centre(a), Red);
    EXPECT_EQ(Centre(b), Blue);
}

// The 21st stroke pushes out the first entry, and 25 strokes leave those of strokes 6 to 25.
TEST_F(HistoryControllerTest, EachStackKeepsTwentyAndReleasesTheOldest) {
    constexpr size_t Cap = HistoryController::History::MaxEntries;
    static_assert(Cap == 20);
    // 25 strokes, each a new shade, so every undo step is visible.
    std::weak_ptr<RenderTexture> oldest;
    for (int i = 0; i < 25; ++i) {
        PaintStroke(a, Color32(static_cast<uint8_t>(10 * i + 10), 0, 0, 255));
        // The front of the undo stack is the oldest entry. A weak pointer shows its release
        // without delaying it.
        if (i == 0) oldest = history->history().undoStack().front().buffer;
    }
    EXPECT_EQ(history->history().undoStack().size(), Cap);
    EXPECT_TRUE(oldest.expired()) << "the dropped entry's copy is released";

    // Five more calls than there are entries; the extra ones must change nothing.
    for (int i = 0; i < 25; ++i) history->Undo();
    // Twenty undos reach back to just before stroke 6 (shade 50: the fifth stroke's paint).
    EXPECT_EQ(Centre(a), Color32(50, 0, 0, 255));
    EXPECT_TRUE(history->history().undoStack().empty());
    EXPECT_EQ(history->history().redoStack().size(), Cap);
    // The undo stack is empty here, so the total is the 20 redo copies of 40 x 20 pixels at 4
    // bytes each: 64000 bytes.
    EXPECT_EQ(history->history().memoryBytes(), Cap * 40 * 20 * 4);
}

TEST_F(HistoryControllerTest, TheDeleteButtonResetsItOnlyWhileEnabled) {
    PaintStroke(a, Color::red());
    PaintStroke(a, Color::green());
    // Leaves one undo and one redo entry, so the button has something to clear in both stacks. The
    // part shows red again, and clearing must not alter that.
    history->Undo();
    PaintingGame::RightPanelItems::ClearHistoryClicked.Raise();
    EXPECT_TRUE(history->history().undoStack().empty());
    EXPECT_TRUE(history->history().redoStack().empty());
    history->Undo();
    EXPECT_EQ(Centre(a), Red) << "undo after the delete button does nothing";

    PaintStroke(a, Color::blue());
    // While disabled the controller must ignore the event, so the blue stroke's entry stays.
    history->SetEnabled(false);
    PaintingGame::RightPanelItems::ClearHistoryClicked.Raise();
    EXPECT_EQ(history->history().undoStack().size(), 1u);
}

// The stack holds A, B, B from oldest to newest. One undo must pass over the two entries whose
// part is gone and still restore A, or the user would press undo twice with no visible effect.
TEST_F(HistoryControllerTest, AnEntryOfAGonePartIsSkippedNotRestored) {
    PaintStroke(a, Color::red());
    PaintStroke(b, Color::green());
    PaintStroke(b, Color::blue());
    DestroyImmediate(b->entity());
    StepFrames(1);
    history->Undo();  // both of B's entries are dropped; the step is A's
    EXPECT_EQ(Centre(a), Clear);
    EXPECT_TRUE(history->history().undoStack().empty());
}

TEST_F(HistoryControllerTest, DestroyingItReleasesEveryCopyAndStopsListening) {
    PaintStroke(a, Color::red());
    // Weak, so the test itself does not keep the copy alive past the controller's destruction.
    std::weak_ptr<RenderTexture> copy = history->history().undoStack().back().buffer;
    DestroyImmediate(history);
    StepFrames(1);
    EXPECT_TRUE(copy.expired());
    PaintStroke(a, Color::green());  // no listener left to crash or grow
}

}  // namespace
}  // namespace old_paint_test
