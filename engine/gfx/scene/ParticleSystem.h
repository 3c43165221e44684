// Particles emitted from a shape, moved each frame (OnFrame, by Time::deltaTime) and drawn as
// camera-facing quads with the system's material (a soft round "Sprites/Default" one unless
// given another). Random values come from the system's own generator, seeded from engine::Random
// at Play unless useAutoRandomSeed is off.
//
// Playing: Play starts a cycle of main.duration seconds (after startDelay); a looping system
// starts the next cycle when one ends, a non-looping one stops emitting and stops playing once its
// last particle died. Stop stops emitting at once (particles alive live on, unless cleared).
#pragma once
#include <cstdint>
#include <vector>
#include "engine/gfx/scene/ParticleModules.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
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

    static const MaterialPtr& defaultMaterial();

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Particle {
        Vector3 position, velocity;
        Color color;
        float size, lifetime, age;
    };
    float Next();
    void EmitOne();
    void EmitDue(float from, float to);
    Vector3 WorldPosition(const Particle& p) const;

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
};

}  // namespace engine
