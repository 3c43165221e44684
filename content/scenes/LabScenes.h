// content/scenes/LabScenes.h
// The tap-to-fill lab games: their scene names, as the lab screen lists them, and builders.
#pragma once

namespace content::scenes {

inline constexpr const char* RegionColoringScene = "Region Coloring";
inline constexpr const char* LayerColoringScene = "Layer Coloring";
inline constexpr const char* PartsColoringScene = "Parts Coloring";
inline constexpr const char* ParallaxColoringScene = "Parallax Coloring";
/// The page the parallax loader opens beside itself.
inline constexpr const char* ParallaxColoringPageScene = "Parallax Coloring Page";
/// Fruit sorted into picnic baskets by drag and drop.
inline constexpr const char* DragDropScene = "Drag and Drop";

void BuildRegionColoring();
void BuildLayerColoring();
void BuildPartsColoring();
void BuildParallaxColoring();
void BuildParallaxColoringPage();
void BuildDragDrop();

}  // namespace content::scenes
