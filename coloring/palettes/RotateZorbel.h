// The spinning character toy: turns about its own y axis at rotationsPerMinute x 6 degrees a
// second; playAnimation spins it for 5 s with the "Win" state, then it rests in "Idle".
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace ColoringGames {

class RotateZorbel : public engine::Behaviour {
public:
    static constexpr float WinSpinRpm = 10;
    static constexpr float WinSeconds = 5;

    // from the scene content
    engine::Ref<engine::Animator> anim;
    float rotationsPerMinute = 0;

    void playAnimation();
    void StopAnimation();

protected:
    void OnFrame() override;
};

}  // namespace ColoringGames
