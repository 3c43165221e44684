// The learn-to-draw engine's history and part files: the same shared code as the older engine's,
// reached through this engine's parts, stroke input and lesson.
#include <gtest/gtest.h>
#include <filesystem>
#include <vector>
#include "coloring/sprite_coloring/HistoryController.h"
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/SaveLoad.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/InputInjector.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"
#include "tests/support/AppFixture.h"

namespace {

using namespace engine;
using namespace LearnToDraw::SpriteColoring::Scripts;

// A small scene for this engine: a window target to draw into, a main camera to map touches, and a
// lesson that owns the parts made by the tests.
class LearnToDrawHistoryTest : public engine::testing::AppFixture {
protected:
    LearnToDrawHistoryTest() : AppFixture(Content::Empty) {}

    void SetUp() override {
        AppFixture::SetUp();
        _window = RenderTexture::Make(Screen::width, Screen::height, 24);
        _window->Create();
        // Graphics is handed a bare pointer while the fixture keeps ownership, so the texture has
        // to live for as long as it is the target.
        Graphics::SetWindowTarget(_window.get());
        Entity* cam = Entity::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        main = cam->AddComponent<Camera>();
        main->orthographic = true;
        lesson = Entity::Create("Lesson")->AddComponent<DrawingLessons::Step_by_Step_Coloring>();
        // Set before a part's first frame, when the part looks in this folder for its file.
        lesson->folderName = "Lessons/Owl";
    }
    void TearDown() override {
        // The target is cleared first and the texture released last, so that nothing draws to a
        // freed texture while the app shuts down.
        Graphics::SetWindowTarget(nullptr);
        AppFixture::TearDown();
        _window.reset();
    }

    // Makes a part of 40 x 20 pixels at 10 to the unit, so 4 x 2 units centred on the lesson. The
    // entity and the sprite share the name, which is also the name of the part's file.
    Paintable* MakePart(const char* name) {
        Entity* e = Entity::Create(name, lesson->transform());
        TexturePtr t = Texture2D::Create(40, 20, TextureFormat::RGBA32, false);
        SpritePtr s = Sprite::Create(t, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 10);
        s->name = name;
        e->AddComponent<SpriteRenderer>()->sprite = s;
        auto* p = e->AddComponent<Paintable>();
        // Registered with the lesson by hand, as no loaded scene lists the parts.
        lesson->m_Paintables.push_back(p);
        return p;
    }

    Camera* main = nullptr;
    DrawingLessons::Step_by_Step_Coloring* lesson = nullptr;

private:
    RenderTexturePtr _window;
};

// Checks that touching a part records its state once, before painting, and that undo and redo swap
// the buffer's contents.
TEST_F(LearnToDrawHistoryTest, AStrokeStartIsOneUndoStep) {
    Paintable* part = MakePart("Wing");
    Entity* rig = Entity::Create("RenderCamera");
    // A mask of 0 selects no layers, so this camera draws nothing into the part and the test can
    // set the painted pixel itself.
    rig->AddComponent<Camera>()->cullingMask = 0;
    auto* input = rig->AddComponent<InputController>();
    auto* history = rig->AddComponent<HistoryController>();
    // Linked before the first frame is stepped, so the history is already in place when the touch
    // arrives.
    history->inputController = input;
    StepFrames(1);

    // The part sits at the origin, so this is the screen position of its middle.
    Vector3 s = main->WorldToScreenPoint({0, 0, 0});
    InputInjector::TouchBegin(0, s.x, s.y);
    StepFrames(1);
    InputInjector::TouchEnd(0, s.x, s.y);
    StepFrames(1);
    ASSERT_EQ(history->history().undoStack().size(), 1u);
    // Written after the stroke has ended, so the snapshot behind undo cannot contain it. That redo
    // brings it back shows that Undo stores the current buffer before restoring the older one.
    part->Buffer()->colorBuffer8()[0] = Color32(9, 9, 9, 255);  // what the stroke painted
    history->Undo();
    EXPECT_EQ(part->Buffer()->colorBuffer8()[0], Color32(0, 0, 0, 0));
    history->Redo();
    EXPECT_EQ(part->Buffer()->colorBuffer8()[0], Color32(9, 9, 9, 255));
}

TEST_F(LearnToDrawHistoryTest, APartLoadsItsFileFromItsLessonsFolderOnItsFirstFrame) {
    // The same size as the buffer of a part from MakePart, so the saved file fits it pixel for
    // pixel.
    std::vector<Color32> saved(40 * 20, Color32(0, 128, 0, 255));
    RenderTexture source(40, 20, 0, RenderTextureFormat::ARGB32);
    source.Create();
    std::copy(saved.begin(), saved.end(), source.colorBuffer8());
    ASSERT_TRUE(SpriteColoringShared::SavePaintLayer(source, "Lessons/Owl", "Wing"));
    // This file has no matching part in the lesson, which makes it the one that must survive the
    // deletion below.
    ASSERT_TRUE(SpriteColoringShared::SavePaintLayer(source, "Lessons/Owl", "Tail"));

    Paintable* wing = MakePart("Wing");
    MakePart("Beak");  // no file: stays clear
    EXPECT_EQ(wing->Buffer()->colorBuffer8()[0], Color32(0, 0, 0, 0)) << "not before its first frame";
    StepFrames(1);
    EXPECT_EQ(wing->Buffer()->colorBuffer8()[0], Color32(0, 128, 0, 255));

    // Deletion goes by the lesson's list of parts and not by the folder's contents. Beak is on
    // that list without a file, so a part that was never saved must not stop it.
    wing->GetSaveLoad()->DeleteAllPNG("Lessons/Owl");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Lessons" / "Owl" / "Wing.png"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Lessons" / "Owl" / "Tail.png"))
        << "only the files of the lesson's parts";
}

}  // namespace
