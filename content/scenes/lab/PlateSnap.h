// content/scenes/lab/PlateSnap.h
// Settles a vertical strip of plates so that one plate rests in the middle of the view, under
// the magnifier ring: once the strip is let go and has all but stopped, it glides to the nearest
// plate. Plate i is centred when the content's anchored y is i x pitch.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/ScrollRect.h"

namespace content::lab {

class PlateSnap : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::ScrollRect> scroll;
    float pitch = 168;
    int count = 0;

protected:
    void OnLateFrame() override;
};

}  // namespace content::lab
