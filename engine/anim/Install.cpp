/*
 * Registers one World system for tweens and one for animators; the lambdas read Time on each run,
 * and a static flag makes repeat calls do nothing.
 */
#include "engine/anim/Install.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::anim {

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddSystem(Phase::Tweens, [] { TweenManager::Update(Time::deltaTime, Time::unscaledDeltaTime); });
    World::AddSystem(Phase::Animators, [] { Animator::UpdateAll(Time::deltaTime, Time::unscaledDeltaTime); });
}

}  // namespace engine::anim
