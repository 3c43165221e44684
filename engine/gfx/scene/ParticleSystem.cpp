/*
 * Simulates particles on the CPU and draws them as camera-facing quads. Each Simulate call moves
 * and collides the living, removes the dead, tests the trigger, emits new particles and only then
 * calls the handlers. The trigger lists hold indices into the particle array, so they are filled
 * after the removal, and the emission that follows only appends. Changes to the particles raise a
 * version number, which stands in for their data in the signature.
 */
#include "engine/gfx/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Guard.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/Signature.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;
// How far off a surface a bounced particle is put, so its next step starts outside the collider.
constexpr float BounceClearance = 1e-4f;

// Returned by reference so that Install writes the same pointer that installed reads. The queries
// are not owned here and are never deleted.
ParticleColliders*& Installed() {
    static ParticleColliders* queries = nullptr;
    return queries;
}

TexturePtr SoftDisc() {
    constexpr int N = 64;
    auto tex = Texture2D::Create(N, N);
    tex->name = "Default-Particle";
    tex->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Maps texel centres to -1..1: x = 0 gives about -0.984 and x = 63 about 0.984, so the
            // disc is symmetric.
            float dx = (x + 0.5f) / N * 2 - 1, dy = (y + 0.5f) / N * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = Mathf::Clamp01(1 - d);
            // The curve a * a * (3 - 2 * a) flattens at both ends, which hides the rim and the
            // peak; a = 0.5 gives alpha 128. Corners lie further than 1 from the centre and were
            // clamped to 0.
            tex->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * a * (3 - 2 * a) * 255))});
        }
    tex->Apply();
    return tex;
}

}  // namespace

ParticleColliders* ParticleColliders::installed() { return Installed(); }
void ParticleColliders::Install(ParticleColliders* queries) { Installed() = queries; }

const MaterialPtr& ParticleSystem::defaultMaterial() {
    static MaterialPtr m = [] {
        auto mat = std::make_shared<Material>("Sprites/Default");
        mat->name = "Default-Particle";
        mat->SetMainTexture(SoftDisc());
        return mat;
    }();
    return m;
}

ParticleSystem::ParticleSystem() { sharedMaterials.push_back(defaultMaterial()); }

void ParticleSystem::OnCreated() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnFrame() { Simulate(Time::deltaTime); }

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The result is at least
// 0 and always below 1.
float ParticleSystem::Next() {
    // xorshift32: cheap, and the same sequence for the same seed.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    return static_cast<float>(_rng >> 8) / static_cast<float>(1u << 24);
}

// Does nothing while already playing, so a restart needs Stop first. Particles still alive from an
// earlier run are kept.
void ParticleSystem::Play() {
    if (_playing) return;
    uint32_t seed = useAutoRandomSeed ? static_cast<uint32_t>(Random::Range(1, 0x7FFFFFFF)) : randomSeed;
    // Zero is replaced because the shifts and xors in Next would turn a zero state into zero
    // forever.
    _rng = seed ? seed : 0x9E3779B9u;
    _playing = true;
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
    // The delay and the bursts at time zero are taken on the first frame, so settings made right
    // after Play (or after creation) still count.
    _startPending = true;
    ++_version;
}

// Without clear, the living particles stay and Simulate goes on ageing and moving them; only
// emission ends.
void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _emitting = false;
    if (clear) Clear();
    ++_version;
}

void ParticleSystem::Clear() {
    _particles.clear();
    ++_version;
}

// Works whether or not the system is playing. EmitOne leaves the version alone, so it is raised
// here once for the whole batch.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    ++_version;
}

void ParticleSystem::EmitOne() {
    // At the limit, new particles are dropped silently. A negative maxParticles counts as 0.
    if (static_cast<int>(_particles.size()) >= std::max(0, main.maxParticles)) return;
    Vector3 pos, dir{0, 0, 1};
    if (shape.enabled) {
        // The square root spreads particles evenly over the disc: the inner half of the radius
        // holds a quarter of the area, and u stays below 0.5 for a quarter of the draws.
        float u = std::sqrt(Next()), phi = Next() * 2 * Mathf::PI;
        float c = std::cos(phi), s = std::sin(phi);
        pos = {shape.radius * u * c, shape.radius * u * s, 0};
        if (shape.shapeType == ParticleShapeType::Cone) {
            // The tilt grows with distance from the centre: with angle 25, a particle at the rim
            // leans 25 degrees and one at the centre goes straight along +z. With no radius the
            // position says nothing, so the tilt gets a draw of its own.
            float theta = shape.angle * Mathf::Deg2Rad * (shape.radius > 0 ? u : std::sqrt(Next()));
            dir = {std::sin(theta) * c, std::sin(theta) * s, std::cos(theta)};
        } else {
            dir = {c, s, 0};
        }
    }
    Particle p;
    // A number is drawn for each setting even when it is constant, so making one of them random
    // does not shift the values the others get from the same seed.
    float speed = main.startSpeed.Evaluate(Next());
    p.size = main.startSize.Evaluate(Next());
    // The floor keeps the division of age by lifetime in Collect away from zero.
    p.lifetime = std::max(1e-4f, main.startLifetime.Evaluate(Next()));
    p.startColor = main.startColor.Evaluate(Next());
    p.age = 0;
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        // In world space the transform is applied once, at birth; moving the system later leaves
        // the particle where it is.
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    _particles.push_back(p);
}

// Fires the bursts in the interval after from, up to and including to, so one on the border of two
// steps fires once: a burst at 0.5 belongs to the step 0 to 0.5, not to 0.5 to 1. Time 1 with
// three cycles 0.5 apart gives bursts at 1, 1.5 and 2. Times past the duration do not fire.
void ParticleSystem::EmitDue(float from, float to) {
    if (!emission.enabled) return;
    for (const ParticleBurst& b : emission.bursts)
        for (int k = 0; k < std::max(1, b.cycleCount); ++k) {
            float t = b.time + static_cast<float>(k) * b.repeatInterval;
            if (t > from && t <= to && t <= main.duration) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float dt) {
    // A zero dt goes through: trigger tests, bursts at time zero and handler calls can still
    // happen without any movement.
    if (dt < 0) return;
    bool had = !_particles.empty();
    // Age and move what is there, then emit, so a particle born this frame starts at age 0.
    Vector3 pull = Vector3::down() * (Gravity * main.gravityModifier * dt);
    // Turned into the system's space, so that gravity still pulls down in the world when the
    // system is rotated.
    if (main.simulationSpace == ParticleSimulationSpace::Local) pull = transform()->InverseTransformDirection(pull);
    ParticleColliders* physics = collision.enabled || trigger.enabled ? ParticleColliders::installed() : nullptr;
    if (physics) physics->Prepare();
    _collided.clear();
    const bool colliding = physics && collision.enabled;
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so the pull already counts in this step: from rest,
        // with dt 0.1 and modifier 1, the speed becomes 0.981 and the particle falls 0.0981.
        p.velocity += pull;
        Vector3 from = p.position;
        p.position += p.velocity * dt;
        // A particle whose lifetime ran out in this step is not tested, so it reports no
        // collision.
        if (colliding && p.age < p.lifetime) Collide(*physics, p, from);
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    // Runs after the removal so the stored indices match the array, and before emission, so a
    // newborn is first tested in the next step.
    if (physics && trigger.enabled) {
        TestTrigger(*physics);
    } else if (_triggerTested) {
        // Off now: what was inside is forgotten, so switching it on again reports fresh entries.
        _triggerTested = false;
        for (auto& list : _triggered) list.clear();
        for (Particle& p : _particles) p._inTrigger = false;
    }

    if (_playing && _emitting) {
        float step = dt;
        if (_startPending) {
            _startPending = false;
            _delay = main.startDelay.Evaluate(Next());
            _zeroBurstsDue = true;
        }
        // The delay uses up only its share of the step: 0.3 left with a dt of 0.5 leaves 0.2
        // seconds to emit in.
        if (_delay > 0) {
            float used = std::min<float>(_delay, step);
            _delay -= used;
            step -= used;
        }
        if (_zeroBurstsDue && _delay <= 0) {
            _zeroBurstsDue = false;
            EmitDue(-1.0f, 0.0f);
        }
        // Splits the step at the end of a cycle. With duration 5, time 4.9 and a step of 0.3, the
        // first pass covers 0.1, the time wraps to 0 and the second pass covers the other 0.2.
        while (step > 0 && _emitting) {
            float room = main.duration - _time;
            float part = std::min(step, std::max(room, 0.0f));
            if (emission.enabled) {
                // Fractions of a particle carry over to later steps. Rate 10 over 0.016 seconds
                // adds 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
                _rateCarry += std::max(0.0f, emission.rateOverTime.Evaluate(Next())) * part;
                int n = static_cast<int>(_rateCarry);
                _rateCarry -= static_cast<float>(n);
                for (int i = 0; i < n; ++i) EmitOne();
            }
            EmitDue(_time, _time + part);
            _time += part;
            step -= part;
            if (_time >= main.duration) {
                // A zero duration must end emission even when looping, because each part would be
                // 0 and the step would never run out.
                if (main.loop && main.duration > 0) {
                    _time = 0;
                    // The next interval starts just after 0, so bursts at time zero have to be
                    // fired here on each wrap.
                    EmitDue(-1.0f, 0.0f);
                } else {
                    _emitting = false;
                }
            }
        }
    }
    // The system counts as playing until its last particle is gone, not just until emission ends.
    if (_playing && !_emitting && _particles.empty()) _playing = false;
    // The earlier state is checked too, so the step in which the last particle dies still raises
    // the version.
    if (had || !_particles.empty()) ++_version;
    // Comes last because handlers may emit, clear or write particles, which would disturb the
    // loops above.
    Report();
}

// Casts the step's path in world space, whichever space the particles are kept in, and converts
// the result back for local ones.
void ParticleSystem::Collide(const ParticleColliders& physics, Particle& p, Vector3 from) {
    const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
    Vector3 a = local ? transform()->TransformPoint(from) : from;
    Vector3 b = WorldPosition(p);
    ParticleContact hit;
    if (!physics.Cast(a, b, collision.collidesWith, hit)) return;
    // Several particles may meet the same entity in one step; it is listed once, so handlers hear
    // of it once.
    if (std::find(_collided.begin(), _collided.end(), hit.other) == _collided.end())
        _collided.push_back(Ref<Entity>(hit.other));
    switch (collision.response) {
    // Reaching its lifetime lets the removal in Simulate drop the particle in this same step.
    case ParticleCollisionResponse::Kill: p.age = p.lifetime; break;
    case ParticleCollisionResponse::None: break;
    case ParticleCollisionResponse::Bounce: {
        // The rest of the step is dropped: the particle waits on the surface, already turned.
        Vector3 normal(hit.normal);
        Vector3 at = Vector3(hit.point + hit.normal * BounceClearance);
        // The contact has no z, so it is taken from the path: going from 2 to 4 with fraction 0.25
        // gives 2.5.
        at.z = a.z + (b.z - a.z) * hit.fraction;
        // The normal is in world space, so a local velocity is turned to world before reflecting
        // and back afterwards.
        Vector3 v = local ? transform()->TransformDirection(p.velocity) : p.velocity;
        v = Vector3::Reflect(v, normal);
        p.position = local ? transform()->InverseTransformPoint(at) : at;
        p.velocity = local ? transform()->InverseTransformDirection(v) : v;
        break;
    }
    }
}

void ParticleSystem::TestTrigger(const ParticleColliders& physics) {
    _triggerTested = true;
    for (auto& list : _triggered) list.clear();
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle& p = _particles[i];
        const Vector2 at = WorldPosition(p);
        bool inside = false;
        for (const Ref<Collider2D>& c : trigger.colliders)
            if (c && physics.Inside(c.get(), at)) {
                inside = true;
                break;
            }
        // The flag kept from the last test tells the cases apart: outside both times is no event,
        // inside both times is Inside, and a change is Enter or Exit.
        if (!inside && !p._inTrigger) continue;
        auto type = inside ? (p._inTrigger ? ParticleTriggerEventType::Inside : ParticleTriggerEventType::Enter)
                           : ParticleTriggerEventType::Exit;
        _triggered[static_cast<size_t>(type)].push_back(static_cast<int>(i));
        p._inTrigger = inside;
    }
}

int ParticleSystem::GetTriggerParticles(ParticleTriggerEventType type, std::vector<Particle>& out) const {
    out.clear();
    // The lists store indices, so this copies the particles as they are now. Indices past the end,
    // left after a Clear, are skipped.
    for (int i : _triggered[static_cast<size_t>(type)])
        if (i < static_cast<int>(_particles.size())) out.push_back(_particles[static_cast<size_t>(i)]);
    return static_cast<int>(out.size());
}

// Writes the k-th particle back to the k-th stored index, so callers must keep the order
// GetTriggerParticles gave them. A shorter list updates only its first entries.
void ParticleSystem::SetTriggerParticles(ParticleTriggerEventType type, const std::vector<Particle>& particles) {
    const std::vector<int>& at = _triggered[static_cast<size_t>(type)];
    for (size_t k = 0; k < std::min(at.size(), particles.size()); ++k) {
        // A handler that cleared the system meanwhile leaves some indices past the end.
        if (at[k] >= static_cast<int>(_particles.size())) continue;
        Particle& p = _particles[static_cast<size_t>(at[k])];
        // The trigger flag survives the overwrite, so a changed or newly made particle cannot
        // upset the next enter and exit test.
        const bool inside = p._inTrigger;
        p = particles[k];
        p._inTrigger = inside;
    }
    ++_version;
}

void ParticleSystem::Report() {
    const bool triggered = std::any_of(_triggered.begin(), _triggered.end(), [](const auto& l) { return !l.empty(); });
    if (_collided.empty() && !triggered) return;
    Entity* self = entity();
    if (!self) return;
    // Held by handle: a handler may destroy any of them, or the system itself.
    std::vector<std::pair<Ref<Component>, IParticleHandler*>> handlers;
    for (const auto& comp : self->components())
        if (auto* h = dynamic_cast<IParticleHandler*>(comp.get()))
            if (comp->IsAlive()) handlers.emplace_back(Ref<Component>(comp.get()), h);
    // Copied because a handler that calls Simulate would clear the member list during the loop.
    const std::vector<Ref<Entity>> collided = _collided;
    for (const Ref<Entity>& other : collided)
        for (auto& [ref, h] : handlers)
            if (ref && other) Guard("OnParticleCollision", ref.get(), [&, h = h] { h->OnParticleCollision(other.get()); });
    if (triggered)
        for (auto& [ref, h] : handlers)
            if (ref) Guard("OnParticleTrigger", ref.get(), [h = h] { h->OnParticleTrigger(); });
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    if (_particles.empty()) return Renderer::bounds();
    // Starts at a particle's centre, since a box begun at the origin would stretch to include it.
    Bounds b(WorldPosition(_particles.front()), Vector3::zero());
    for (const Particle& p : _particles) {
        Vector3 c = WorldPosition(p);
        b.Encapsulate(c - Vector3::one() * (p.size * 0.5f));
        b.Encapsulate(c + Vector3::one() * (p.size * 0.5f));
    }
    return b;
}

void ParticleSystem::Collect(DrawList& out, const CameraView& view) const {
    if (_particles.empty()) return;
    // The quads are built once, and each material's item draws the same range.
    out.BeginGeometry();
    for (const Particle& p : _particles) {
        Vector3 c = WorldPosition(p);
        float h = p.size * 0.5f;
        Vector3 r = view.right * h, u = view.up * h;
        Color col = p.startColor;
        if (colorOverLifetime.enabled) col = col * colorOverLifetime.color.Evaluate(p.age / p.lifetime);
        Color32 c32(col);
        int a = out.Vertex(c - r - u, {0, 0}, c32);
        int b = out.Vertex(c + r - u, {1, 0}, c32);
        int d = out.Vertex(c + r + u, {1, 1}, c32);
        int e = out.Vertex(c - r + u, {0, 1}, c32);
        out.Quad(a, b, d, e);
    }
    GeometryRange range = out.EndGeometry();
    // The whole system sorts by its transform, even when world-space particles have drifted away
    // from it.
    Vector3 centre = transform()->position();
    for (const MaterialPtr& m : sharedMaterials) {
        if (!m) continue;
        DrawItem& it = out.AddItem(*this, range, m.get());
        it.sortPoint = centre;
    }
}

void ParticleSystem::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    s.Add(_version);
    s.Add(particleCount());
    s.Add(colorOverLifetime.enabled);
}

}  // namespace engine
