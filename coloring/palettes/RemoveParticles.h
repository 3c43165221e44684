// A short-lived effect object that removes itself _timeAlive seconds after its first frame.
#pragma once
#include "engine/core/Behaviour.h"

namespace ColoringGames {

class RemoveParticles : public engine::Behaviour {
public:
    // from the scene content
    float _timeAlive = 0.5f;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine RemoveAfter();
};

}  // namespace ColoringGames
