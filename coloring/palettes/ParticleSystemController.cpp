/*
 * Start and Stop bracket one stretch of colouring and share the isColoring flag. Start plays the
 * effect and the tool's sound and launches ParticlePos, which moves the effect until Stop clears
 * the flag. The sound is looked up by tool name in a fixed table whose entries are positions in
 * sfxs, so reordering that list changes which sound a tool plays.
 */
#include "coloring/palettes/ParticleSystemController.h"
#include <array>
#include <string_view>
#include "coloring/palettes/RightPanelItems.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"

namespace ColoringPlugin {
namespace {

struct ToolSound {
    std::string_view name;
    size_t entry;
    bool loop;
};
// The bucket sound is the one that plays to its end: lifting the finger must not cut it.
constexpr std::string_view BucketFill = "bucketfill";
constexpr std::array<ToolSound, 6> ToolSounds{{
    {"paintbrush", 0, true},
    {"patterncolor", 1, true},
    {"glitterpen", 2, true},
    {"eraser", 3, true},
    {"paintspray", 4, true},
    {BucketFill, 5, false},
}};

}  // namespace

void ParticleSystemController::OnCreated() { Instance = this; }

void ParticleSystemController::StartParticleSystem() {
    if (!m_ParticleSystem) return;
    m_ParticleSystem->Play();
    PlaySound();
    // Set before the follower starts, because ParticlePos ends as soon as it finds the flag false.
    isColoring = true;
    // A start while already colouring keeps one follower, not one more each time.
    StopRoutine(_follow);
    // The old follower must go even after a Stop: it may still be inside its 0.05 s wait, and a
    // quick new Start would set the flag again before it woke, leaving two running.
    _follow = StartRoutine(ParticlePos());
}

void ParticleSystemController::StopParticleSystem() {
    if (!m_ParticleSystem) return;
    if (PaintingGame::RightPanelItems::soundName != BucketFill && _audioSource) _audioSource->Stop();
    m_ParticleSystem->Stop();
    isColoring = false;
}

void ParticleSystemController::PlaySound() {
    const std::string& sound = PaintingGame::RightPanelItems::soundName;
    if (sound.empty() || !_audioSource || _audioSource->isPlaying()) return;
    for (const ToolSound& t : ToolSounds) {
        if (t.name != sound) continue;
        // sfxs is filled by the scene and may be shorter than the table: "eraser" needs entry 3,
        // so a list of three logs an error and stays silent.
        if (t.entry >= sfxs.size()) {
            engine::Log::Error(engine::Str("ParticleSystemController: no sound entry ", t.entry, " for \"", sound,
                                           "\" (", sfxs.size(), " entries)"));
            return;
        }
        PlayOneShot(sfxs[t.entry].audioClip, t.loop);
        return;
    }
}

void ParticleSystemController::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, bool loop) {
    if (!_audioSource) return;
    // The loop flag stays on the source between sounds, so it is set each time; otherwise the
    // bucket sound could inherit looping from the tool before it.
    _audioSource->SetLoop(loop);
    _audioSource->SetClip(std::move(clip));
    _audioSource->Play();
}

void ParticleSystemController::UpdateParticleSystemPosition(engine::Vector3 position) {
    if (m_ParticleSystem) m_ParticleSystem->transform()->SetPosition(position);
}

void ParticleSystemController::ChangeParticleColor(engine::Color color) {
    // In event mode the colour goes to the listeners alone and this controller's own particle
    // system is left untouched. ChangeParticleGradientColor has no such branch.
    if (m_UseEvents) {
        ChangeColor.Raise(color);
        return;
    }
    if (!m_ParticleSystem) return;
    m_ParticleSystem->colorOverLifetime.enabled = true;
    m_ParticleSystem->colorOverLifetime.color = engine::Gradient::FromTo(color, color);
}

void ParticleSystemController::ChangeParticleGradientColor(const engine::Gradient& gradient) {
    if (!m_ParticleSystem) return;
    m_ParticleSystem->colorOverLifetime.enabled = true;
    m_ParticleSystem->colorOverLifetime.color = gradient;
}

engine::Routine ParticleSystemController::ParticlePos() {
    // The camera is looked up once per run. Without one the loop keeps waiting but moves nothing.
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    while (isColoring) {
        if (cam) {
            engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
            UpdateParticleSystemPosition({world.x, world.y, 0});
        }
        co_await engine::Wait(FollowSeconds);
    }
}

}  // namespace ColoringPlugin
