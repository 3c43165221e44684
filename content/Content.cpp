/*
 * Pairs the name of each scene with the function that builds it, and runs the registrars of the
 * four template families: coloring pages, color by number, glow and copy color. Two settings
 * shared by the whole app come first, the reference size for decoding art and the name of layer 8,
 * so they are in place before any scene or template is registered. The functions are handed over
 * as pointers; this code builds no scene itself.
 */
#include "content/Content.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/templates/color_by_number/CBNTemplates.h"
#include "content/templates/coloring/ColoringPages.h"
#include "content/templates/copy_color/CopyColorActivities.h"
#include "content/templates/glow/GlowPages.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"

namespace content {

// Meant to run before the first scene is loaded, since a scene can be found by name only once it
// is registered.
void RegisterAll() {
    // The art is drawn for the kit's reference screen: decoded at the size each window shows it.
    engine::gfx::SetArtReferenceExpand(kit::ReferenceWidth, kit::ReferenceHeight);
    // The coloring pages' layer: what a page's thumbnail renders, and nothing else.
    engine::Layers::Define(8, "Character");
    // The start scene goes in under the shared FirstScene constant, so the name used to start the
    // app and the registered name cannot drift apart.
    engine::SceneManager::Register(FirstScene, scenes::BuildSplashScreen);
    templates::RegisterColoringPages();
    templates::RegisterCBNTemplates();
    // These names are plain text: code that loads one of these scenes has to spell it exactly as
    // here, and a rename must be made in both places.
    engine::SceneManager::Register("Scene1_HomeScreen", scenes::BuildHomeScreen);
    engine::SceneManager::Register("Scene11_SelectionScene", scenes::BuildSelectionScene);
    engine::SceneManager::Register("Scene2_MainSelectionScreen", scenes::BuildMainSelectionScreen);
    engine::SceneManager::Register("Scene17_LabSelectionScreen", scenes::BuildLabSelectionScreen);
    engine::SceneManager::Register("Scene5_ColoringGameScreen", scenes::BuildColoringGameScreen);
    engine::SceneManager::Register("Scene3_ColoringSelectionScreen", scenes::BuildColoringSelectionScreen);
    engine::SceneManager::Register("Scene13_CBNSelectionScene", scenes::BuildCBNSelectionScreen);
    engine::SceneManager::Register("Scene12_ColorByNumberGamePlay", scenes::BuildCBNGameScreen);
    templates::RegisterGlowTemplates();
    engine::SceneManager::Register("Scene10_NeonColoringSelection", scenes::BuildNeonColoringSelection);
    engine::SceneManager::Register("Scene8_NeonColoringScreen", scenes::BuildNeonColoringScreen);
    // Most names from here on are constants of the scenes namespace, so a rename there carries
    // over to this table; Brush Canvas and Line Brush are still plain text.
    engine::SceneManager::Register(scenes::RegionColoringScene, scenes::BuildRegionColoring);
    engine::SceneManager::Register(scenes::LayerColoringScene, scenes::BuildLayerColoring);
    engine::SceneManager::Register(scenes::PartsColoringScene, scenes::BuildPartsColoring);
    engine::SceneManager::Register(scenes::ParallaxColoringScene, scenes::BuildParallaxColoring);
    engine::SceneManager::Register(scenes::ParallaxColoringPageScene, scenes::BuildParallaxColoringPage);
    engine::SceneManager::Register("Brush Canvas", scenes::BuildBrushCanvas);
    engine::SceneManager::Register("Line Brush", scenes::BuildLineBrush);
    engine::SceneManager::Register(scenes::MenuScreensScene, scenes::BuildMenuScreens);
    engine::SceneManager::Register(scenes::MenuScreensLevelScene, scenes::BuildMenuScreensLevel);
    engine::SceneManager::Register(scenes::WalkAboutScene, scenes::BuildWalkAbout);
    engine::SceneManager::Register(scenes::LevelEditorScene, scenes::BuildLevelEditor);
    engine::SceneManager::Register(scenes::CameraPanScene, scenes::BuildCameraPan);
    engine::SceneManager::Register(scenes::DragDropScene, scenes::BuildDragDrop);
    engine::SceneManager::Register(scenes::WatercolorScene, scenes::BuildWatercolor);
    templates::RegisterCopyColorActivities();
    engine::SceneManager::Register(scenes::CopyColorScene, scenes::BuildCopyColor);
}

}  // namespace content
