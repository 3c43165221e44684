/*
 * Connects a part's paint buffer to its stored file, named after the part's sprite, so parts with
 * equal sprite names in one folder share a file. Saving, loading and deleting a single file pass
 * through Ready, which logs and stops them when the part is not set up.
 */
#include "coloring/sprite_coloring/SaveLoad.h"

#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "engine/core/Log.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {
// A part must be set up (buffer and sprite) before its file is touched.
Paintable* Ready(const SaveLoad& self) {
    Paintable* part = self.GetComponent<Paintable>();
    if (part && part->Buffer() && part->Sprite()) return part;
    engine::Log::Error(engine::Str("SaveLoad: ", self.name(), " has no set-up part to save or load"));
    return nullptr;
}
}  // namespace

void SaveLoad::OnFirstFrame() {
    auto* lesson = GetComponentInParent<DrawingLessons::Step_by_Step_Coloring>(true);
    // The part must be set up by its first frame, or Ready refuses and the stored painting is not
    // loaded.
    if (lesson) LoadPNG(lesson->folderName);
}

void SaveLoad::SavePNG(const std::string& folder) {
    if (Paintable* part = Ready(*this)) SpriteColoringShared::SavePaintLayer(*part->Buffer(), folder, part->Sprite()->name);
}

void SaveLoad::LoadPNG(const std::string& folder) {
    if (Paintable* part = Ready(*this)) SpriteColoringShared::LoadPaintLayer(*part->Buffer(), folder, part->Sprite()->name);
}

void SaveLoad::DeletePNG(const std::string& folder) {
    // Only the file goes; the paint in the buffer stays.
    if (Paintable* part = Ready(*this)) SpriteColoringShared::DeletePaintLayer(folder, part->Sprite()->name);
}

// Skips Ready, so this part need not be set up itself. Listed parts without a sprite have no file
// name and are passed over, and without a lesson nothing is deleted.
void SaveLoad::DeleteAllPNG(const std::string& folder) {
    auto* lesson = GetComponentInParent<DrawingLessons::Step_by_Step_Coloring>(true);
    if (!lesson) return;
    std::vector<std::string> names;
    for (const engine::Ref<Paintable>& p : lesson->m_Paintables)
        if (p && p->Sprite()) names.push_back(p->Sprite()->name);
    SpriteColoringShared::DeletePaintLayers(folder, names);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
