// coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h
// The undo lists of the tap-to-fill screens: which paint layer the child touched, newest last, so
// the undo button steps back the layer touched last and redo steps it forward again.
//
// Rules:
// - An entry is recorded only for a press that commits an undo state (a press on a part that is
//   still filling commits none, and would make a later undo step back a different change).
// - A recorded press forgets the redo entries: the layer's own redo states are gone with the new
//   state, and the others would redo out of order.
// - Past `keep` entries the oldest is dropped.
// - Undo takes the newest entry; when its layer steps back, the entry moves to the redo list.
//   Redo takes the newest redo entry; when its layer steps forward, the entry goes back on the
//   undo list. An entry whose layer is gone or cannot step is used up without effect.
#pragma once
#include <cstddef>
#include <vector>
#include "engine/core/Ref.h"
#include "engine/paint/PaintManager.h"

namespace VoskBase::Core::GameTemplates::Coloring::PaintUndo {

using Entries = std::vector<engine::Ref<engine::PaintManager>>;

void Record(Entries& undoStack, Entries* redoStack, engine::PaintManager* layer, size_t keep);
/// True when a layer stepped back.
bool Undo(Entries& undoStack, Entries* redoStack);
/// True when a layer stepped forward.
bool Redo(Entries& undoStack, Entries& redoStack);

}  // namespace VoskBase::Core::GameTemplates::Coloring::PaintUndo
