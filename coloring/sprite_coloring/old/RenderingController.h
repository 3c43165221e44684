// coloring/sprite_coloring/old/RenderingController.h
//
// The older engine's stamp renderer: as the learn-to-draw renderer (queued stamps drawn into the
// active part's buffer in the render camera's post-render step, the same frame the pointer
// moved), at half the stamp size, plus glitter, a spray with its own mesh and material, the
// delayed fill and the looping tool sounds.
//
// Rules worth knowing:
// - Tool sounds are taken from sfxs by position: 0 stroke, 1 pattern, 2 glitter, 3 eraser,
//   4 spray. A list of fewer than five is a content error, logged once when the renderer is
//   created; the tools without a sound then paint in silence.
// - A sound starts (looped) after a stamp when the source is not playing; the input controller
//   stops it when the stroke ends.
// - A fill plays the reveal effect at once and clears the part's buffer to the brush colour of
//   1.25 s later (a colour change in between applies). While it waits, fill stamps are dropped.
//   If the part or its buffer went away during the wait, nothing is drawn.
#pragma once
#include <memory>
#include <vector>
#include "coloring/sprite_coloring/BrushType.h"
#include "engine/audio/AudioClip.h"
#include "coloring/sprite_coloring/StampRenderer.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace engine {
class AudioSource;
}  // namespace engine
namespace ColoringGames {
class FillEffectManager;
}  // namespace ColoringGames

namespace Old::SpriteColoring {

class InputController;
class BrushController;

struct AudioPairs {
    BrushType name = BrushType::Stroke;  // for the content's eyes: sounds are taken by position
    std::shared_ptr<engine::AudioClip> audioClip;
};

class RenderingController
    : public LearnToDraw::SpriteColoring::Scripts::StampRenderer<InputController, BrushController> {
public:
    RenderingController() : StampRenderer(StampScale) {}

    static constexpr float StampScale = 0.075f;
    static constexpr float FillDelay = 1.25f;
    static constexpr int ToolSoundCount = 5;

    // from the scene content
    engine::Ref<ColoringGames::FillEffectManager> fillMang;
    std::vector<AudioPairs> sfxs;

    engine::AudioSource* audioSource() const { return _audioSource.get(); }
    bool canFill() const { return _canFill; }

    void DrawBrush(float x, float y, float z, float sx, float sy, float sz) override;
    void DrawStroke(float x, float y, float z, float sx, float sy, float sz);
    void DrawMarker(float x, float y, float z, float sx, float sy, float sz);
    void DrawSpray(float x, float y, float z, float sx, float sy, float sz);
    void DrawPattern(float x, float y, float z, float sx, float sy, float sz);
    void DrawGlitter(float x, float y, float z, float sx, float sy, float sz);
    void DrawMirror(float x, float y, float z, float sx, float sy, float sz);
    void DrawEraser(float x, float y, float z, float sx, float sy, float sz);
    engine::Routine DrawFill();
    void DrawClear();
    /// Sets the source's loop flag and plays the clip on it.
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, bool loop);

protected:
    void OnCreated() override;

private:
    void DrawMesh(const engine::MeshPtr& mesh, const engine::MaterialPtr& mat, engine::Vector3 position,
                  engine::Vector3 scale, engine::Color color, int blendOp);
    void DrawPatternMesh(float x, float y, float z, float sx, float sy, float sz);
    void ToolSound(int index);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Fresh<bool> _canFill{true};
};

}  // namespace Old::SpriteColoring
