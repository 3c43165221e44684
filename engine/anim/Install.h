// Hooks the tweens into the frame loop.
#pragma once

namespace engine::anim {

/// Registers the tween update in the Tweens phase of World::Step and the animator update in the
/// Animators phase, once however often it is called. Both advance by Time::deltaTime (unscaled
/// ones by Time::unscaledDeltaTime).
void Install();

}  // namespace engine::anim
