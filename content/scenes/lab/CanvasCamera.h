// content/scenes/lab/CanvasCamera.h
// Keeps the orthographic camera on its entity matched to a screen-space canvas, every frame (the
// window may be resized at any time):
// - ScreenPixels: world (x, y) is the window pixel (x, y), as in the canvas's own world. A camera
//   so fitted draws nothing; it is given to a component that needs a camera to find a UI
//   element's place on the screen (the magnifier ring).
// - CanvasUnits: one world unit is pixelsPerUnit canvas units about the camera's own (x, y), so
//   world art placed in reference-screen pixels / 100 stays where the canvas's pieces are at any
//   window shape (the canvas scales its reference screen by its scaler's factor).
// - SceneSize: the camera keeps the size the scene gives it (a scene that zooms); only the
//   backdrop follows the view.
// - backdrop: a world sprite that must cover the whole view. It keeps the place and scale it was
//   given, relative to the camera, where those cover the view; where they do not (a window wider
//   or taller than the art), it grows about its place, its aspect kept, until they do.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Fresh.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
class Camera;
}

namespace content::lab {

class CanvasCamera : public engine::Behaviour {
public:
    enum class Fit { ScreenPixels, CanvasUnits, SceneSize };

    // from the scene content
    Fit fit = Fit::ScreenPixels;
    /// CanvasUnits: the canvas whose units the world follows.
    engine::Ref<engine::CanvasScaler> scaler;
    float pixelsPerUnit = 100;
    engine::Ref<engine::SpriteRenderer> backdrop;

protected:
    void OnCreated() override { Refit(); }
    void OnFrame() override { Refit(); }

private:
    void Refit();
    void Cover(const engine::Camera& cam);

    engine::Fresh<bool> _placed{false};
    engine::Vector2 _backdropOffset;  // from the camera, as the scene placed it
    float _backdropScale = 1;
};

}  // namespace content::lab
