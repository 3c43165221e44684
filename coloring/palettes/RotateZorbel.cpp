/*
 * Turns its object by a little every frame, at a speed that playAnimation sets and the scheduled
 * StopAnimation puts back to zero.
 */
#include "coloring/palettes/RotateZorbel.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ColoringGames {
namespace {
// One rotation a minute is 360 degrees in 60 s.
constexpr float DegreesPerSecondPerRpm = 6;
}

void RotateZorbel::OnFrame() {
    transform()->Rotate({0, rotationsPerMinute * DegreesPerSecondPerRpm * engine::Time::deltaTime, 0});
}

void RotateZorbel::playAnimation() {
    rotationsPerMinute = WinSpinRpm;
    if (anim) anim->Play("Win");
    // Drops the stop still pending from an earlier win, which would otherwise cut this spin short.
    CancelInvoke("StopAnimation");
    Invoke([this] { StopAnimation(); }, WinSeconds, "StopAnimation");
}

void RotateZorbel::StopAnimation() {
    rotationsPerMinute = 0;
    if (anim) anim->Play("Idle");
}

}  // namespace ColoringGames
