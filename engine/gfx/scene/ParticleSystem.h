// Particles emitted from a shape, moved each frame (OnFrame, by Time::deltaTime) and drawn as
// camera-facing quads with the system's material (a soft round "Sprites/Default" one unless
// given another). Random values come from the system's own generator, seeded from engine::Random
// at Play unless useAutoRandomSeed is off.
//
// Playing: Play starts a cycle of main.duration seconds (after startDelay); a looping system
// starts the next cycle when one ends, a non-looping one stops emitting and stops playing once its
// last particle died. Stop stops emitting at once (particles alive live on, unless cleared).
//
// Each step ages and moves the particles, meets colliders (collision), drops the dead, tests the
// trigger, emits, and last tells the entity's IParticleHandler behaviours what the modules saw
// (ParticlePhysics.h).
#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "engine/core/Ref.h"
#include "engine/gfx/scene/ParticleModules.h"
#include "engine/gfx/scene/ParticlePhysics.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

enum class ParticleTriggerEventType { Enter, Inside, Exit };

class ParticleSystem : public Renderer {
public:
    /// One live particle. Position and velocity are in the simulation space (main.simulationSpace).
    struct Particle {
        Vector3 position, velocity;
        /// The colour it was born with; colour over lifetime multiplies it.
        Color startColor;
        float size = 0, lifetime = 0, age = 0;

    private:
        friend class ParticleSystem;
        bool _inTrigger = false;
    };

    ParticleSystem();

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleCollision collision;
    ParticleTrigger trigger;
    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    void Play();
    /// Stops emitting; with clear the particles alive go too.
    void Stop(bool clear = false);
    /// Removes every particle.
    void Clear();
    /// Emits count particles now, playing or not.
    void Emit(int count);
    /// Advances by dt seconds (what each frame does while enabled).
    void Simulate(float dt);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Emitting, or with particles still alive.
    bool AnyAlive() const { return isEmitting() || !_particles.empty(); }
    /// Seconds into the current cycle.
    float time() const { return _time; }

    /// Copies the particles of that kind from the last step's trigger test into out; returns how
    /// many. Valid until the next step.
    int GetTriggerParticles(ParticleTriggerEventType type, std::vector<Particle>& out) const;
    /// Writes particles read by GetTriggerParticles of the same type back, in the same order; any
    /// past that count are ignored.
    void SetTriggerParticles(ParticleTriggerEventType type, const std::vector<Particle>& particles);

    static const MaterialPtr& defaultMaterial();

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float Next();
    void EmitOne();
    void EmitDue(float from, float to);
    Vector3 WorldPosition(const Particle& p) const;
    void Collide(const ParticleColliders& physics, Particle& p, Vector3 from);
    void TestTrigger(const ParticleColliders& physics);
    void Report();

    // A copy has the settings, not the particles.
    Fresh<std::vector<Particle>> _particles;
    Fresh<bool> _playing{false};
    Fresh<bool> _emitting{false};
    Fresh<float> _time{0};
    Fresh<float> _delay{0};
    Fresh<bool> _startPending{false};
    Fresh<bool> _zeroBurstsDue{false};
    Fresh<float> _rateCarry{0};
    Fresh<uint32_t> _rng{1};
    Fresh<uint64_t> _version{0};
    // What the modules saw in the last step: the entities met, and the trigger's particles by
    // index (Enter, Inside, Exit).
    Fresh<std::vector<Ref<Entity>>> _collided;
    Fresh<std::array<std::vector<int>, 3>> _triggered;
    Fresh<bool> _triggerTested{false};
};

}  // namespace engine
