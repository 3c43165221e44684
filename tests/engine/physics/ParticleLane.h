// A lane for particle tests: particles emitted by hand from the origin straight along world +x,
// and unit boxes to put in their way.
#pragma once
#include <string>
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"

namespace particle_lane {

constexpr float Speed = 5;

/// The cone's +z turned onto +x, with no spread: every particle takes the same path.
inline engine::ParticleSystem* Emitter(engine::ParticleSimulationSpace space = engine::ParticleSimulationSpace::World) {
    engine::Entity* e = engine::Entity::Create("Emitter");
    e->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* ps = e->AddComponent<engine::ParticleSystem>();
    ps->emission.enabled = false;
    ps->shape.radius = 0;
    ps->shape.angle = 0;
    ps->main.startSpeed = Speed;
    ps->main.startLifetime = 10;
    ps->main.simulationSpace = space;
    return ps;
}

/// A unit box centred at (x, y), its entity named and tagged `name`.
inline engine::BoxCollider2D* Box(const std::string& name, float x, float y = 0, int layer = 0) {
    engine::Entity* e = engine::Entity::Create(name);
    e->tag = name;
    e->layer = layer;
    e->transform()->SetPosition({x, y, 0});
    return e->AddComponent<engine::BoxCollider2D>();
}

}  // namespace particle_lane
