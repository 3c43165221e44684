#include "coloring/sprite_coloring/SaveLoad.h"

#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"

namespace LearnToDraw::SpriteColoring::Scripts {
using Files = SpriteColoringShared::PartFile<Paintable>;

void SaveLoad::OnFirstFrame() {
    auto* lesson = GetComponentInParent<DrawingLessons::Step_by_Step_Coloring>(true);
    if (lesson) LoadPNG(lesson->folderName);
}

void SaveLoad::SavePNG(const std::string& folder) { Files::Save(*this, folder); }

void SaveLoad::LoadPNG(const std::string& folder) { Files::Load(*this, folder); }

void SaveLoad::DeletePNG(const std::string& folder) { Files::Delete(*this, folder); }

void SaveLoad::DeleteAllPNG(const std::string& folder) {
    auto* lesson = GetComponentInParent<DrawingLessons::Step_by_Step_Coloring>(true);
    if (!lesson) return;
    std::vector<std::string> names;
    for (const engine::Ref<Paintable>& p : lesson->m_Paintables)
        if (p && p->Sprite()) names.push_back(p->Sprite()->name);
    SpriteColoringShared::DeletePaintLayers(folder, names);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
