/*
 * Passes each call, with this component, to PartFile instantiated for this engine's Paintable, so
 * file naming and checks stay in one shared place and are not repeated here.
 */
#include "coloring/sprite_coloring/old/SaveLoad.h"

#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/old/Paintable.h"

namespace Old::SpriteColoring {
using Files = SpriteColoringShared::PartFile<Paintable>;

bool SaveLoad::SavePNG(const std::string& folder) { return Files::Save(*this, folder); }

SpriteColoringShared::LoadResult SaveLoad::LoadPNG(const std::string& folder) { return Files::Load(*this, folder); }

void SaveLoad::DeletePNG(const std::string& folder) { Files::Delete(*this, folder); }

}  // namespace Old::SpriteColoring
