// coloring/color_by_number/CopyColorGame.h
//
// On a copy-and-color template: counts the parts to color under it (never the pencil taps).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace CopyandColor::Scripts {

class CopyColorGame : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> palette;

    int counter = 0;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace CopyandColor::Scripts
