// The undo list of one split picture, with real presses through the event system.
#include <gtest/gtest.h>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/UnRedoHandler.h"
#include "engine/paint/PaintManager.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/ManagerFixture.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace VoskBase::Core::GameTemplates::Coloring;

namespace {

class UnRedoHandlerTest : public page::PageFixture {
protected:
    const page::Picture rooms = page::TwoRooms();

    ColoringMultipleSprites* LoadPicture(const std::string& name) {
        engine::Entity* e = Show(rooms, name);
        auto* picture = e->AddComponent<ColoringMultipleSprites>();
        picture->UniqueId = name;
        picture->CurrentBrushData.BrushColor = engine::Color::red();  // white on the paper would change nothing
        EXPECT_GE(RunUntilDone([picture] { return picture->Loaded(); }, 5), 0) << name;
        return picture;
    }
    UnRedoHandler* MakeHandler() {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>("UndoHost");
        auto* h = e->AddComponent<UnRedoHandler>();
        h->_undoButton = managertest::MakeButton("Undo");
        return h;
    }
    engine::Vector2 Left() const { return ScreenOf(rooms, 9, 9); }
    engine::Vector2 Right() const { return ScreenOf(rooms, 29, 9); }
};

size_t UndoableLayers(ColoringMultipleSprites& picture) {
    size_t n = 0;
    for (const auto& pm : picture.PaintManagers()) n += pm && pm->undo().CanUndo();
    return n;
}

}  // namespace

TEST_F(UnRedoHandlerTest, KeepsTheNineteenNewestTouches) {
    ColoringMultipleSprites* picture = LoadPicture("Page");
    UnRedoHandler* handler = MakeHandler();
    handler->SetCManager(picture);
    for (int i = 0; i < 25; ++i) Tap(i % 2 ? Right() : Left());
    ASSERT_EQ(handler->undoStack().size(), 19u);
    EXPECT_EQ(handler->undoStack().front().get(), picture->PaintManagers()[0].get()) << "the 7th touch, on the left";
    for (int i = 0; i < 19; ++i) handler->_undoButton->onClick.Raise();
    EXPECT_TRUE(handler->undoStack().empty());
    handler->_undoButton->onClick.Raise();  // nothing left: nothing happens
    EXPECT_TRUE(handler->undoStack().empty());
}

// A tap on a part that is still filling makes no state: recording it would make a later undo
// step back the fill before it.
TEST_F(UnRedoHandlerTest, APressOnAPartStillFillingRecordsNothing) {
    ColoringMultipleSprites* picture = LoadPicture("Page");
    picture->FillDuration = 1;
    picture->SetIsBucketColoring(true);
    UnRedoHandler* handler = MakeHandler();
    handler->SetCManager(picture);
    Tap(Left());
    Tap(Left());
    Tap(Right());
    EXPECT_EQ(handler->undoStack().size(), 2u);
    RunSeconds(1.5f);
    EXPECT_EQ(UndoableLayers(*picture), 2u);
    handler->_undoButton->onClick.Raise();
    handler->_undoButton->onClick.Raise();
    EXPECT_EQ(UndoableLayers(*picture), 0u);
}

TEST_F(UnRedoHandlerTest, BindingANewPictureForgetsTheOldOnesEntries) {
    ColoringMultipleSprites* first = LoadPicture("First");
    UnRedoHandler* handler = MakeHandler();
    handler->SetCManager(first);
    handler->SetCManager(first);  // the same picture again: one entry per touch still
    Tap(Left());
    Tap(Right());
    EXPECT_EQ(handler->undoStack().size(), 2u);

    // The sticker screen replaces the character: the old one goes, the new one is bound.
    engine::World::DestroyNow(first->entity());
    ColoringMultipleSprites* second = LoadPicture("Second");
    handler->SetCManager(second);
    EXPECT_TRUE(handler->undoStack().empty());
    handler->_undoButton->onClick.Raise();  // no entry of the destroyed picture is reached
    Tap(Right());
    ASSERT_EQ(handler->undoStack().size(), 1u);
    EXPECT_EQ(UndoableLayers(*second), 1u);
    handler->_undoButton->onClick.Raise();
    EXPECT_EQ(UndoableLayers(*second), 0u);
}
