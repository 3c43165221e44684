// content/scenes/lab/ScreenPixelCamera.h
// Keeps the camera on its entity looking at screen pixels: world (x, y) is the pixel (x, y) of
// the window, as the world space of a screen-space canvas is. It draws nothing; a component that
// needs a camera to find a UI element's place on the screen (the magnifier ring) is given it.
#pragma once
#include "engine/core/Behaviour.h"

namespace content::lab {

class ScreenPixelCamera : public engine::Behaviour {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fit();
};

}  // namespace content::lab
