// The tool particle effect that follows the finger while a part is being coloured, and the sound
// of the current painting tool.
//
// - Instance is the controller woken last.
// - StartParticleSystem / StopParticleSystem do nothing without m_ParticleSystem. Start plays the
//   effect, the tool sound (PlaySound) and follows the pointer every 0.05 s until Stop; Stop ends
//   the sound unless the tool is "bucketfill" (the bucket sound plays to its end).
// - The tool sound is chosen by PaintingGame::RightPanelItems::soundName, by position in sfxs:
//   "paintbrush" 0, "patterncolor" 1, "glitterpen" 2, "eraser" 3, "paintspray" 4 (looped),
//   "bucketfill" 5 (once). Nothing starts while the source already plays; other names play nothing.
#pragma once
#include <memory>
#include <vector>
#include "coloring/sprite_coloring/BrushType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/gfx/scene/Gradient.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace ColoringPlugin {

class ParticleSystemController : public engine::Behaviour {
public:
    static constexpr float FollowSeconds = 0.05f;

    struct AudioPairs {
        /// For the content's eyes only: the sound is picked by its position in sfxs.
        LearnToDraw::SpriteColoring::Scripts::BrushType name = LearnToDraw::SpriteColoring::Scripts::BrushType::Stroke;
        std::shared_ptr<engine::AudioClip> audioClip;
    };

    // from the scene content
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    bool m_UseEvents = false;
    std::vector<AudioPairs> sfxs;
    engine::Ref<engine::AudioSource> _audioSource;

    /// Colour changes, when m_UseEvents is set (the trail's CustomColorHandler listens).
    static inline engine::Event<engine::Color> ChangeColor;
    static inline engine::Ref<ParticleSystemController> Instance;

    engine::Vector2 mousePos;
    bool isColoring = false;

    void StartParticleSystem();
    void StopParticleSystem();
    void PlaySound();
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, bool loop);
    void UpdateParticleSystemPosition(engine::Vector3 position);
    void ChangeParticleColor(engine::Color color);
    void ChangeParticleGradientColor(const engine::Gradient& gradient);

protected:
    void OnCreated() override;

private:
    engine::Routine ParticlePos();

    engine::Fresh<engine::RoutineHandle> _follow;
};

}  // namespace ColoringPlugin
