// Whether the pointer is over the UI, as the particle brush and the touch effect ask it: some
// hit of the current event system at the pointer lies on the layer "UI". Hits of world
// raycasters (painted parts) do not count, so painting under a finger is never mistaken for a tap
// on a button.
#pragma once

namespace ColoringGames {

bool PointerOverUi();

}  // namespace ColoringGames
