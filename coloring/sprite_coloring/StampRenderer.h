// coloring/sprite_coloring/StampRenderer.h
//
// The half both sprite-painting engines' rendering controllers share: the input and brush
// controllers it is wired to, and the post-render step of the render camera it sits beside,
// which draws the input controller's queued stamps into the active part's buffer (each through
// the engine's DrawBrush, at its own stamp scale) and empties the queue. With no active part
// nothing is drawn and the queue is kept.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Matrix4x4.h"

namespace LearnToDraw::SpriteColoring::Scripts {

template <class InputT, class BrushT>
class StampRenderer : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<InputT> inputController;
    engine::Ref<BrushT> brushController;

    const engine::Matrix4x4& trs() const { return _trs; }
    float finalAspect() const { return _finalAspect; }

    /// One stamp by the current brush type.
    virtual void DrawBrush(float x, float y, float z, float sx, float sy, float sz) = 0;

    void OnPostRender(engine::Camera* camera) override;

protected:
    explicit StampRenderer(float stampScale) : _stampScale(stampScale) {}

    engine::Matrix4x4 _trs;
    float _screenAspect = 1, _bufferAspect = 1, _finalAspect = 1;

private:
    float _stampScale;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
