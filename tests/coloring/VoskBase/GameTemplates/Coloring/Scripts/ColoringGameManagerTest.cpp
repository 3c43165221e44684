// The screen controllers of tap-to-fill pages: what the two managers share (set-up, palettes,
// plates, tools, load progress) is held to both; what only one does is tested beside it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "app/foundation/selection/GameSelectionManager.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/palettes/MagniFierCaster.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintManager.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/ManagerFixture.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace managertest;

namespace {

template <class M>
class ManagersTest : public engine::testing::AppFixture {};
using Managers = ::testing::Types<ColoringGameManager, ColoringPartManager>;
TYPED_TEST_SUITE(ManagersTest, Managers);

class GameManagerTest : public engine::testing::AppFixture {};

std::string ModeOf(ColoringGameManager&) { return ColoringGameManager::currentMode; }
std::string ModeOf(ColoringPartManager& m) { return m.currentMode; }

// A plate as the strips have them: art drawn in its own colours (an untinted image), and what it
// offers on its script.
engine::Entity* MakePlate(const std::string& name, engine::Color color, const engine::SpritePtr& sprite) {
    engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name);
    e->AddComponent<engine::Image>();
    e->AddComponent<ColoringGames::ColorPlateScript>()->Init(color, sprite);
    return e;
}

}  // namespace

// The set-up fires the colour and brush tools for the scene content's listeners only: the
// manager's own brush listener is not there yet, so a picture left in bucket mode stays so.
TYPED_TEST(ManagersTest, SetUpFiresTheToolsBeforeBindingThem) {
    Screen<TypeParam> s(2);
    int contentClicks = 0;
    s.manager->_colorTool->onClick.AddBound([&] { ++contentClicks; });
    s.manager->_brushTool->onClick.AddBound([&] { ++contentClicks; });
    for (auto* p : s.pictures) p->SetIsBucketColoring(true);
    s.manager->toggleMode();  // a mode left from before is reset
    s.Wake();
    EXPECT_EQ(contentClicks, 2);
    EXPECT_EQ(ModeOf(*s.manager), "color");
    EXPECT_TRUE(s.colors.panel->activeSelf());
    EXPECT_FALSE(s.patterns.panel->activeSelf());
    for (auto* p : s.pictures) EXPECT_TRUE(p->IsBucketColoring());

    struct Step { engine::Button* tool; bool bucket; };
    for (const Step& step : std::vector<Step>{{s.manager->_brushTool.get(), false},
                                              {s.manager->_bucketTool.get(), true},
                                              {s.manager->_brushTool.get(), false}}) {
        step.tool->onClick.Raise();
        for (auto* p : s.pictures) EXPECT_EQ(p->IsBucketColoring(), step.bucket);
    }
    // One toggle shows the pattern panel alone, the next the colour panel alone.
    s.manager->toggleMode();
    EXPECT_EQ(ModeOf(*s.manager), "pattern");
    EXPECT_FALSE(s.colors.panel->activeSelf());
    EXPECT_TRUE(s.patterns.panel->activeSelf());
    s.manager->toggleMode();
    EXPECT_TRUE(s.colors.panel->activeSelf());
}

// Palette buttons apply what they show whatever the mode; magnifier plates follow the mode.
TYPED_TEST(ManagersTest, PalettesApplyWhatTheyShowAndPlatesFollowTheMode) {
    Screen<TypeParam> s(2);
    s.Wake();
    s.manager->toggleMode();  // "pattern"
    engine::Entity* plate = MakePlate("3", engine::Color::blue(), s.stripes);
    // The plate names of a strip need not be numbers.
    engine::Entity* namedPlate = MakePlate("Glitter", engine::Color::blue(), s.stripes);
    auto raisePlate = [](engine::Entity* e) {
        ColoringGames::MagniFierCaster::OnColorPlateSelcted.Raise(e->GetComponent<ColoringGames::ColorPlateScript>());
    };

    struct Step {
        const char* what;
        std::function<void()> act;
        bool usePattern;
        engine::Color brush;
        bool swatchSprite;
    };
    const engine::Color white = engine::Color::white();
    for (const Step& step : std::vector<Step>{
             {"colour button in pattern mode", [&] { s.colors.buttons[0]->onClick.Raise(); }, false, engine::Color::red(), false},
             {"pattern button", [&] { s.patterns.buttons[0]->onClick.Raise(); }, true, white, true},
             {"colour after a pattern", [&] { s.colors.buttons[1]->onClick.Raise(); }, false, engine::Color::green(), false},
             {"plate in pattern mode: its motifs in its colour", [&] { raisePlate(plate); }, true, engine::Color::blue(), true},
             {"plate in colour mode", [&] { s.manager->toggleMode(); raisePlate(plate); }, false, engine::Color::blue(), false},
             {"plate named not as a number", [&] { s.colors.buttons[0]->onClick.Raise(); raisePlate(namedPlate); }, false,
              engine::Color::blue(), false},
         }) {
        SCOPED_TRACE(step.what);
        step.act();
        for (auto* p : s.pictures) {
            EXPECT_EQ(p->CurrentBrushData.UsePattern, step.usePattern);
            EXPECT_EQ(p->CurrentBrushData.BrushColor, step.brush);
            if (step.usePattern) {
                EXPECT_EQ(p->CurrentBrushData.PatternTexture, s.stripes->texture());
            }
        }
        EXPECT_EQ(s.swatch->color, step.brush);
        EXPECT_EQ(s.swatch->sprite != nullptr, step.swatchSprite);
    }
    // Disabled, the manager no longer hears the plates.
    s.manager->SetEnabled(false);
    s.colors.buttons[0]->onClick.Raise();
    raisePlate(plate);
    EXPECT_EQ(s.pictures[0]->CurrentBrushData.BrushColor, engine::Color::red());
}

TEST_F(GameManagerTest, GameManagerWithoutSwatchDoesNothing) {
    Screen<ColoringGameManager> s(1, false);
    int clicks = 0;
    s.manager->_colorTool->onClick.AddBound([&] { ++clicks; });
    s.Wake();
    s.colors.buttons[0]->onClick.Raise();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.pictures[0]->CurrentBrushData.BrushColor, engine::Color::white());
    RunSeconds(0.5f);
    EXPECT_FALSE(engine::Prefs::HasKey("SceneLoaded"));
}

// "SceneLoaded" as pictures finish one per frame, in order; a picture that never finishes
// holds it below 100.
TEST_F(GameManagerTest, LoadProgressCountsPicturesInOrder) {
    struct Case { int pictures; std::vector<int> written; };
    for (const Case& c : std::vector<Case>{{0, {100}}, {3, {33, 66, 100}}, {4, {25, 50, 75, 100}}}) {
        SCOPED_TRACE(c.pictures);
        engine::Prefs::DeleteAll();
        Screen<ColoringGameManager> s(c.pictures);
        s.Wake();
        std::vector<int> seen;
        auto look = [&] {
            const int v = engine::Prefs::GetInt("SceneLoaded", -1);
            if (v >= 0 && (seen.empty() || seen.back() != v)) seen.push_back(v);
        };
        look();
        // Finished out of order: the last picture first, so nothing counts until the first does.
        if (c.pictures > 1) {
            s.pictures.back()->_loadComplete = true;
            StepFrames(2);
            look();
        }
        for (auto* p : s.pictures) {
            p->_loadComplete = true;
            StepFrames(1);
            look();
        }
        StepFrames(2);
        look();
        EXPECT_EQ(seen, c.written);
    }
    engine::Prefs::DeleteAll();
    Screen<ColoringGameManager> stuck(2);
    stuck.Wake();
    stuck.pictures[0]->_loadComplete = true;
    RunSeconds(1);
    EXPECT_EQ(engine::Prefs::GetInt("SceneLoaded"), 50);
}

// ---- with a real picture: presses through the event system, layers, files ----------------------

namespace {

class GameManagerPage : public page::PageFixture {
protected:
    const page::Picture rooms = page::TwoRooms();
    std::unique_ptr<Screen<ColoringGameManager>> screen;
    ColoringMultipleSprites* picture = nullptr;

    void SetUp() override {
        PageFixture::SetUp();
        AppShell::GameSelectionManager::ColoringSelectedCategory = AppShell::Category::Animals;
        AppShell::GameSelectionManager::ColoringStickerIndex = 7;
        screen = std::make_unique<Screen<ColoringGameManager>>(0);
        picture = Show(rooms)->AddComponent<ColoringMultipleSprites>();
        picture->UniqueId = "Page";
        picture->FillDuration = 0.1f;
        screen->manager->_coloringManger.emplace_back(picture);
        screen->Wake();
        screen->colors.buttons[0]->onClick.Raise();  // red: white on the paper would change nothing
        ASSERT_GE(RunUntilDone([this] { return picture->Loaded(); }, 5), 0);
    }
    void TearDown() override {
        screen.reset();
        PageFixture::TearDown();
    }
    engine::PaintManager* Layer(int i) const { return picture->PaintManagers().at(size_t(i)).get(); }
    engine::Vector2 At(int part) const { return part == 0 ? ScreenOf(rooms, 9, 9) : ScreenOf(rooms, 29, 9); }
    void Undo() { screen->manager->_undoButton->onClick.Raise(); }
    void Redo() { screen->manager->_redoButton->onClick.Raise(); }
    void Save() {
        screen->manager->SaveTexture();
        RunSeconds(0.5f);
    }
};

}  // namespace

TEST_F(GameManagerPage, UndoStepsBackTheLayerTouchedLastAndRedoStepsItForward) {
    Tap(At(0));
    Tap(At(1));
    Undo();
    EXPECT_TRUE(Layer(0)->undo().CanUndo());
    EXPECT_FALSE(Layer(1)->undo().CanUndo()) << "B, touched last, stepped back";
    ASSERT_EQ(screen->manager->redoStack().size(), 1u);
    Redo();
    EXPECT_TRUE(Layer(1)->undo().CanUndo());
    EXPECT_EQ(screen->manager->undoStack().size(), 2u);
    EXPECT_TRUE(screen->manager->redoStack().empty());
    // A new press forgets what could be redone.
    Undo();
    Tap(At(0));
    EXPECT_TRUE(screen->manager->redoStack().empty());
    Redo();
    EXPECT_FALSE(Layer(1)->undo().CanUndo());
}

TEST_F(GameManagerPage, TenPressesKeepTheNineNewest) {
    for (int i = 0; i < 10; ++i) Tap(At(i == 0 ? 1 : 0));  // the first on B, the rest on A
    ASSERT_EQ(screen->manager->undoStack().size(), 9u);
    for (const auto& entry : screen->manager->undoStack()) EXPECT_EQ(entry.get(), Layer(0));
    // A fill still growing takes no entry: only the first bucket tap on B counts.
    screen->manager->_bucketTool->onClick.Raise();
    picture->FillDuration = 1;
    Tap(At(1));
    Tap(At(1));
    EXPECT_EQ(screen->manager->undoStack().back().get(), Layer(1));
    EXPECT_EQ(screen->manager->undoStack().end()[-2].get(), Layer(0));
}

// The page's thumbnail is saved where the picture reads it back when it opens.
TEST_F(GameManagerPage, SavesThePageUnderItsCategoryAndIndex) {
    Tap(At(0));
    Save();
    const auto file = engine::Paths::DataFolder() / "Thumbnails" / "Animals" / "7_512.png";
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::DataFolder() / "Thumbnails" / ".png"));
    EXPECT_TRUE(screen->manager->_saveButton->interactable());
    EXPECT_FALSE(screen->manager->_saveText->activeSelf());
    EXPECT_FALSE(screen->manager->_saveFailedText->activeSelf());
}

TEST_F(GameManagerPage, ASaveThatCannotWriteEndsAndTellsTheChild) {
    // A file where the thumbnails folder should be: nothing can be written under it.
    std::ofstream(engine::Paths::DataFolder() / "Thumbnails") << "not a folder";
    engine::LogCapture log;
    screen->manager->SaveTexture();
    EXPECT_FALSE(screen->manager->_saveButton->interactable()) << "one save at a time";
    EXPECT_TRUE(screen->manager->_saveText->activeSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(screen->manager->_saveButton->interactable());
    EXPECT_FALSE(screen->manager->_saveText->activeSelf());
    EXPECT_TRUE(screen->manager->_saveFailedText->activeSelf());
    EXPECT_TRUE(log.Contains("Saving a picture failed"));
    RunSeconds(3);
    EXPECT_FALSE(screen->manager->_saveFailedText->activeSelf());
}

// The palette scrolls so the plate chosen last sits on the marker.
TEST_F(GameManagerPage, SnapLinesTheSelectedPlateUpWithTheMarker) {
    engine::Entity* view = engine::Entity::Create<engine::RectTransform>("View");
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;  // no viewport to keep it in
    scroll->content = static_cast<engine::RectTransform*>(engine::Entity::Create<engine::RectTransform>("Content", view->transform())->transform());
    engine::Button* plate = MakeButton("Plate", scroll->content.get());
    plate->transform()->SetPosition({0, 3, 0});
    engine::Entity* marker = engine::Entity::Create<engine::RectTransform>("Marker");
    marker->transform()->SetPosition({0, 1, 0});
    screen->manager->selectorRect = static_cast<engine::RectTransform*>(marker->transform());
    engine::EventSystem::current()->SetSelectedGameObject(plate->entity());
    const float contentY = scroll->content->position().y;
    screen->manager->SnapTo(scroll);
    RunSeconds(0.6f);
    EXPECT_NEAR(plate->transform()->position().y, 1, 1e-3);
    EXPECT_NEAR(scroll->content->position().y, contentY - 2, 1e-3);
}
