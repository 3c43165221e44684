// coloring/sprite_coloring/old/FillEffectScaler.h
//
// The growing blob of the bucket-fill reveal: its local scale grows by scaleSpeed per second on
// every axis in each physics step, and its entity removes itself destroyDelay seconds after its
// first frame.
#pragma once
#include "engine/core/Behaviour.h"

namespace ColoringGames {

class FillEffectScaler : public engine::Behaviour {
public:
    // from the scene content
    float scaleSpeed = 5;
    float destroyDelay = 3;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace ColoringGames
