/*
 * Forwards tool, colour, save and delete requests to objects it looks up in the scene. The brush
 * and input controllers are found at creation, the lesson only after a delay, and the lesson's
 * folderName then keys both the image deletion and the preference reset. Tool choices go through
 * SetType, which logs an error when no brush controller was found.
 */
#include "coloring/sprite_coloring/DemoUI.h"

#include "app/framework/PluginManager.h"
#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/SaveLoad.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {
constexpr float FindDelay = 1.0f;
constexpr const char* FinalScene = "FinalColoringScene";
constexpr float FinalSceneWait = 0.5f;
constexpr const char* ResumeSuffix = "Resume";
constexpr const char* DeletedLine = "All Images from Test folder Deleted player prefs reset";
}  // namespace

void DemoUI::OnCreated() {
    _brushController = engine::FindFirst<BrushController>();
    _inputController = engine::FindFirst<InputController>();
    // Must follow the lookup above, since SetType needs _brushController.
    Stroke();
}

void DemoUI::OnFirstFrame() {
    Invoke([this] { _stepByStep = engine::FindFirst<DrawingLessons::Step_by_Step_Coloring>(); }, FindDelay,
           "FindObjectAfterInterval");
}

void DemoUI::SetType(BrushType type) {
    if (_brushController)
        _brushController->SetBrushType(type);
    else
        engine::Log::Error("DemoUI: no brush controller in the scene");
}

void DemoUI::Stroke() { SetType(BrushType::Stroke); }
void DemoUI::Marker() { SetType(BrushType::Marker); }
void DemoUI::Spray() { SetType(BrushType::Spray); }
void DemoUI::Pattern() { SetType(BrushType::Pattern); }
void DemoUI::Fill() { SetType(BrushType::Fill); }
void DemoUI::Eraser() { SetType(BrushType::Eraser); }

void DemoUI::Mirror() {
    // Per-line colours stay on when another tool is picked; SetBrushColor is what turns them off.
    if (_brushController) _brushController->SetBrushColorMultiple(true);
    SetType(BrushType::Mirror);
}

void DemoUI::Color() {
    if (!_brushController) return;
    // Saturation and value are random too, so greys and near-blacks can come up.
    float h = engine::Random::value(), s = engine::Random::value(), v = engine::Random::value();
    engine::Color c = engine::Color::HSVToRGB(h, s, v);
    c.a = 1;
    _brushController->SetBrushColor(c);
}

void DemoUI::Save() {
    // Saving needs an active part with its own SaveLoad; either one lacking ends in the warning.
    Paintable* part = _inputController ? _inputController->ActivePaintable() : nullptr;
    if (!part || !part->GetSaveLoad()) {
        engine::Log::Warning("DemoUI: no part is being painted, nothing to save");
        return;
    }
    part->GetSaveLoad()->SavePNG(SaveFolder);
}

void DemoUI::DeleteAllPNG() {
    auto* saveLoad = engine::FindFirst<SaveLoad>();
    // Images are deleted only when the lesson is known, as its folderName selects them; the scene
    // switch below is requested either way.
    if (saveLoad && _stepByStep) saveLoad->DeleteAllPNG(_stepByStep->folderName);
    if (VazeDuzOzadiv::PluginManager::Instance)
        VazeDuzOzadiv::PluginManager::Instance->SwitchScene(FinalScene, true, FinalSceneWait);
    else
        engine::Log::Error("DemoUI: no plugin manager to switch scenes");
    // The preferences are the drawing's: without its lesson there are none to reset.
    if (!_stepByStep) {
        engine::Log::Warning("DemoUI: no step-by-step coloring found, preferences left as they are");
        return;
    }
    // For a folderName of "cat" this zeroes "cat" and "catResume"; other preferences keep their
    // values.
    engine::Prefs::SetInt(_stepByStep->folderName, 0);
    engine::Prefs::SetInt(_stepByStep->folderName + ResumeSuffix, 0);
    engine::Prefs::Save();
    engine::Log::Info(DeletedLine);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
