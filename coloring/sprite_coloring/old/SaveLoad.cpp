#include "coloring/sprite_coloring/old/SaveLoad.h"

#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/old/Paintable.h"

namespace Old::SpriteColoring {
using Files = SpriteColoringShared::PartFile<Paintable>;

void SaveLoad::SavePNG(const std::string& folder) { Files::Save(*this, folder); }

void SaveLoad::LoadPNG(const std::string& folder) { Files::Load(*this, folder); }

void SaveLoad::DeletePNG(const std::string& folder) { Files::Delete(*this, folder); }

}  // namespace Old::SpriteColoring
