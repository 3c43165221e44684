// content/scenes/Confetti.cpp
#include "content/scenes/Confetti.h"
#include "engine/core/Entity.h"

namespace content::scenes {

engine::ParticleSystem* MakeConfetti(const std::string& name, float x, float spread, engine::Color a, engine::Color b) {
    engine::Entity* e = engine::Entity::Create(name);
    e->transform()->SetPosition({x, 8.5f, 0});
    // The cone points along local +z; turned to point down the screen.
    e->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* ps = e->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1;
    // Longer than the one-second duration, so the bits go on falling after emission ends. Straight
    // down, speed 4 for 3.5 seconds covers 14 units, from y 8.5 to -5.5, before gravity adds more.
    ps->main.startLifetime = engine::MinMaxFloat(3.5f);
    ps->main.startSpeed = engine::MinMaxFloat(4);
    ps->main.startSize = engine::MinMaxFloat(0.35f);
    ps->main.startColor.random = true;
    ps->main.startColor.min = a;
    ps->main.startColor.max = b;
    ps->main.gravityModifier = 0.25f;
    // Bits already in the air keep their own path if the emitter is moved.
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // No steady stream: all the paper comes from the single burst of 90 below.
    ps->emission.rateOverTime = engine::MinMaxFloat(0);
    ps->emission.bursts = {engine::ParticleBurst{0, 90, 1, 0.01f}};
    ps->shape.angle = spread;
    ps->shape.radius = 3;
    return ps;
}

}  // namespace content::scenes
