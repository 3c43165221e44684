// content/scenes/SceneBuilders.h
#pragma once

namespace content::scenes {

// Builders take no arguments and return nothing; one such as BuildSelectionScene leaves its result
// as entities in the scene, wired and ready to run.
void BuildSplashScreen();
void BuildHomeScreen();
void BuildSelectionScene();
void BuildMainSelectionScreen();
void BuildLabSelectionScreen();
void BuildBrushCanvas();
void BuildLineBrush();
void BuildColoringGameScreen();
void BuildColoringSelectionScreen();
void BuildCBNSelectionScreen();
void BuildCBNGameScreen();
void BuildNeonColoringSelection();
void BuildNeonColoringScreen();

}  // namespace content::scenes
