// coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PaintUndo.h"

namespace VoskBase::Core::GameTemplates::Coloring::PaintUndo {

namespace {
// The list must not be empty, since back() on an empty vector is undefined; Undo and Redo test for
// that first.
engine::Ref<engine::PaintManager> Pop(Entries& list) {
    engine::Ref<engine::PaintManager> last = list.back();
    list.pop_back();
    return last;
}
}  // namespace

// The layer becomes the newest entry before the list is cut to size: with keep at 9, a tenth press
// drops index 0.
void Record(Entries& undoStack, Entries* redoStack, engine::PaintManager* layer, size_t keep) {
    if (!layer) return;
    undoStack.emplace_back(layer);
    while (undoStack.size() > keep) undoStack.erase(undoStack.begin());
    if (redoStack) redoStack->clear();
}

bool Undo(Entries& undoStack, Entries* redoStack) {
    if (undoStack.empty()) return false;
    // The entry is popped before its layer is tested, so one that cannot step does not block those
    // beneath it.
    engine::Ref<engine::PaintManager> layer = Pop(undoStack);
    if (!layer || !layer->initialized() || !layer->undo().Undo()) return false;
    if (redoStack) redoStack->push_back(layer);
    return true;
}

bool Redo(Entries& undoStack, Entries& redoStack) {
    if (redoStack.empty()) return false;
    engine::Ref<engine::PaintManager> layer = Pop(redoStack);
    if (!layer || !layer->initialized() || !layer->undo().Redo()) return false;
    // The entry returns to the undo list only if its layer has a state to step back to.
    if (layer->undo().CanUndo()) undoStack.push_back(layer);
    return true;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring::PaintUndo
