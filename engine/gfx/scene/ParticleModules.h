// The settings of a particle system, grouped as content sets them.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/gfx/scene/Gradient.h"

namespace engine {

class Collider2D;

/// A constant, or a value picked at random between two constants for each particle.
struct MinMaxFloat {
    bool random = false;
    float min = 0, max = 0;
    MinMaxFloat(float constant = 0) : min(constant), max(constant) {}
    MinMaxFloat(float a, float b) : random(true), min(a), max(b) {}
    /// t in 0..1 picks between the two constants.
    float Evaluate(float t) const { return random ? min + (max - min) * t : min; }
    float constant() const { return min; }
};

struct MinMaxColor {
    bool random = false;
    Color min = Color::white(), max = Color::white();
    MinMaxColor(Color constant = Color::white()) : min(constant), max(constant) {}
    MinMaxColor(Color a, Color b) : random(true), min(a), max(b) {}
    Color Evaluate(float t) const { return random ? Color::LerpUnclamped(min, max, t) : min; }
};

enum class ParticleSimulationSpace { Local, World };

struct ParticleMain {
    /// Seconds of one emission cycle.
    float duration = 5;
    bool loop = true;
    /// Starts playing when the component is created.
    bool playOnAwake = true;
    MinMaxFloat startDelay{0};
    MinMaxFloat startLifetime{5};
    MinMaxFloat startSpeed{5};
    MinMaxFloat startSize{1};
    MinMaxColor startColor{Color::white()};
    /// Multiplies the 9.81 units/s² downward pull.
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
};

struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

struct ParticleEmission {
    bool enabled = true;
    /// Particles per second.
    MinMaxFloat rateOverTime{10};
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { Cone, Circle };

/// Cone: from a disc of the radius in the local XY plane, along local +z, spreading up to angle
/// degrees. Circle: from a disc in the local XY plane, straight outwards within the plane.
struct ParticleShape {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25;
    float radius = 1;
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    /// Multiplies the start colour, 0 at birth to 1 at death.
    Gradient color;
};

enum class ParticleCollisionResponse { Bounce, Kill, None };

/// Particles against the solid 2D colliders of the world, each taken as a point moving in the x, y
/// plane. A particle whose step enters a collider is reported (ParticlePhysics.h) and then, as
/// response says: bounces off its surface (speed kept, the direction mirrored), dies, or goes on
/// through it. Off, it costs the particles nothing.
struct ParticleCollision {
    bool enabled = false;
    ParticleCollisionResponse response = ParticleCollisionResponse::Bounce;
    /// Layers whose colliders the particles meet, bit n for layer n.
    int32_t collidesWith = -1;
};

/// Reports, each step, the particles that entered, are inside, or left any of the colliders
/// (ParticlePhysics.h). A particle is tested where it is after moving; one born inside enters on
/// its first step, and one that dies inside is not reported leaving.
struct ParticleTrigger {
    bool enabled = false;
    std::vector<Ref<Collider2D>> colliders;
};

}  // namespace engine
