// coloring/sprite_coloring/HistoryController.h
//
// Undo and redo of the learn-to-draw engine's strokes: the shared paint history over this
// engine's parts (HistoryControllerOf.h, PaintHistory.h). Its Undo, Redo and ResetHistory are for
// controls of the scene content; each stack keeps the last 20 strokes.
#pragma once
#include "coloring/sprite_coloring/HistoryControllerOf.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"

namespace LearnToDraw::SpriteColoring::Scripts {

using HistoryData = SpriteColoringShared::HistoryData<Paintable>;

class HistoryController : public SpriteColoringShared::HistoryControllerOf<InputController, Paintable> {};

}  // namespace LearnToDraw::SpriteColoring::Scripts
