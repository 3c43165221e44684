#include "coloring/sprite_coloring/old/SaveLoad.h"

#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "engine/core/Log.h"

namespace Old::SpriteColoring {
namespace {
// A part must be set up (buffer and sprite) before its file is touched.
Paintable* Ready(const SaveLoad& self) {
    Paintable* part = self.GetComponent<Paintable>();
    if (part && part->Buffer() && part->Sprite()) return part;
    engine::Log::Error(engine::Str("SaveLoad: ", self.name(), " has no set-up part to save or load"));
    return nullptr;
}
}  // namespace

void SaveLoad::SavePNG(const std::string& folder) {
    if (Paintable* part = Ready(*this)) SpriteColoringShared::SavePaintLayer(*part->Buffer(), folder, part->Sprite()->name);
}

void SaveLoad::LoadPNG(const std::string& folder) {
    if (Paintable* part = Ready(*this)) SpriteColoringShared::LoadPaintLayer(*part->Buffer(), folder, part->Sprite()->name);
}

void SaveLoad::DeletePNG(const std::string& folder) {
    if (Paintable* part = Ready(*this)) SpriteColoringShared::DeletePaintLayer(folder, part->Sprite()->name);
}

}  // namespace Old::SpriteColoring
