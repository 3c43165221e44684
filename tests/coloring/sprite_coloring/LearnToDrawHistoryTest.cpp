// The learn-to-draw engine's history and part files: the same shared code as the older engine's,
// reached through this engine's parts, stroke input and lesson.
#include <filesystem>
#include "SpriteColoringFixture.h"
#include "coloring/sprite_coloring/HistoryController.h"
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/SaveLoad.h"

namespace sprite_coloring_test {
namespace {

using LearnToDrawHistoryTest = SpriteColoringTest;

TEST_F(LearnToDrawHistoryTest, AStrokeStartIsOneUndoStep) {
    auto* history = input->entity()->AddComponent<HistoryController>();
    history->inputController = input;
    brush->brushScale = 20;
    TapAt(PartPosition);
    ASSERT_EQ(history->history().undoStack().size(), 1u);
    const Color32 painted = BufferPixel(20, 10);
    ASSERT_NE(painted, Color32(0, 0, 0, 0));
    history->Undo();
    EXPECT_EQ(BufferPixel(20, 10), Color32(0, 0, 0, 0));
    history->Redo();
    EXPECT_EQ(BufferPixel(20, 10), painted);
}

TEST_F(LearnToDrawHistoryTest, APartLoadsItsFileFromItsLessonsFolderOnItsFirstFrame) {
    lesson->folderName = "Lessons/Owl";
    RenderTexture source(40, 20, 0, RenderTextureFormat::ARGB32);
    source.Create();
    std::fill_n(source.colorBuffer8(), 40 * 20, Color32(0, 128, 0, 255));
    ASSERT_TRUE(SpriteColoringShared::SavePaintLayer(source, "Lessons/Owl", "Wing"));
    ASSERT_TRUE(SpriteColoringShared::SavePaintLayer(source, "Lessons/Owl", "Tail"));

    Paintable* wing = MakePart("Wing", {-3, -2, 0});
    lesson->m_Paintables = {wing, MakePart("Beak", {-3, 2, 0})};  // the beak has no file
    EXPECT_EQ(Pixel(*wing->Buffer(), 0, 0), Color32(0, 0, 0, 0)) << "not before its first frame";
    StepFrames(1);
    EXPECT_EQ(Pixel(*wing->Buffer(), 0, 0), Color32(0, 128, 0, 255));

    wing->GetSaveLoad()->DeleteAllPNG("Lessons/Owl");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Lessons" / "Owl" / "Wing.png"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Lessons" / "Owl" / "Tail.png"))
        << "only the files of the lesson's parts";
}

}  // namespace
}  // namespace sprite_coloring_test
