#include "coloring/palettes/MagniFierCaster.h"
#include "coloring/palettes/ColorPlateScript.h"

namespace ColoringGames {

void MagniFierCaster::OnFirstFrame() {}
void MagniFierCaster::Check() {}

}  // namespace ColoringGames
