// content/scenes/LabScenes.h
// The lab games: their scene names, as the lab screen lists them, and builders.
#pragma once

namespace content::scenes {

inline constexpr const char* RegionColoringScene = "Region Coloring";
inline constexpr const char* LayerColoringScene = "Layer Coloring";
inline constexpr const char* PartsColoringScene = "Parts Coloring";
inline constexpr const char* ParallaxColoringScene = "Parallax Coloring";
/// The page the parallax loader opens beside itself.
inline constexpr const char* ParallaxColoringPageScene = "Parallax Coloring Page";
/// The menu-screen framework's own lab game, and the level scene its levels load.
inline constexpr const char* MenuScreensScene = "Menu Screens";
inline constexpr const char* MenuScreensLevelScene = "Menu Screens Level";
/// Point-and-click walking in a garden with world buttons.
inline constexpr const char* WalkAboutScene = "Walk About";
/// The garden plot laid out with the level-editor tools.
inline constexpr const char* LevelEditorScene = "Level Editor";
/// Looking round a picture larger than the screen with the drag and orbit cameras.
inline constexpr const char* CameraPanScene = "Camera Pan";
/// Fruit sorted into picnic baskets by drag and drop.
inline constexpr const char* DragDropScene = "Drag and Drop";
/// A page painted in watercolor with pigments that mix, flow and dry.
inline constexpr const char* WatercolorScene = "Watercolor";
/// A coloured model to copy by numbered pencils.
inline constexpr const char* CopyColorScene = "Copy and Color";

void BuildRegionColoring();
void BuildLayerColoring();
void BuildPartsColoring();
void BuildParallaxColoring();
void BuildParallaxColoringPage();
void BuildMenuScreens();
void BuildMenuScreensLevel();
void BuildWalkAbout();
void BuildLevelEditor();
void BuildCameraPan();
void BuildDragDrop();
void BuildWatercolor();
void BuildCopyColor();

}  // namespace content::scenes
