// A short-lived effect object that removes itself destroyTime seconds after its first frame,
// through the named delayed call "RemoveParticle".
#pragma once
#include "engine/core/Behaviour.h"

namespace ColoringGames {

class DestroyParticles : public engine::Behaviour {
public:
    // from the scene content
    float destroyTime = 0.5f;

    void RemoveParticle();

protected:
    void OnFirstFrame() override;
};

}  // namespace ColoringGames
