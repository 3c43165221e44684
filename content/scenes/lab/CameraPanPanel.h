// content/scenes/lab/CameraPanPanel.h
// The "Camera Pan" lab game's controls: two ways to look round the valley and the zoom buttons.
//
// - Drag mode (the start): PinchAndZoom drags the camera with the finger; + and - step the zoom,
//   and so does a pinch or the wheel, one step for each tenth it spreads or closes.
// - Orbit mode: CameraPan, driven here once a frame after everyone's input (a sticker's pinch
//   scales the sticker and does not zoom); its zoom is the pinch and the wheel, so + and - hide.
// - While a finger that went down on the controls is held, neither camera pans: the controls'
//   CanvasEvents say when the pointer is over them.
// - Holding Zorbel puffs him up; letting go lets him shrink back.
// - The app reads a single finger; while the game is open it reads two, so pinches work.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "toolkit/cameras/CameraPan.h"
#include "toolkit/cameras/PinchAndZoom.h"
#include "toolkit/cameras/PinchToScale.h"
#include "toolkit/cameras/TouchHandler.h"

namespace content::lab {

class CameraPanPanel : public engine::Behaviour {
public:
    enum class Mode { Drag, Orbit };

    // from the scene content
    engine::Ref<Tervane::PinchAndZoom> pinchAndZoom;
    engine::Ref<Tervane::CameraPan> cameraPan;
    engine::Ref<engine::Image> modeIcon;
    engine::SpritePtr dragIcon, orbitIcon;
    engine::Ref<engine::Entity> zoomButtons;
    std::vector<engine::Ref<Tervane::PinchToScale>> stickers;
    /// Zorbel's press flag: held, Zorbel puffs up (the hug entity grows a little).
    engine::Ref<Tervane::TouchHandler> hug;
    engine::Ref<engine::Transform> hugged;
    /// Where the drag camera starts, once every camera has placed itself.
    engine::Vector3 startAt{0, 0, -10};
    float startSize = 5;

    Mode mode() const { return _mode; }
    bool overControls() const { return _overControls; }

    void ToggleMode();
    void ZoomIn();
    void ZoomOut();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool StickerPinched() const;
    void PinchZoom();

    engine::Fresh<Mode> _mode{Mode::Drag};
    engine::Fresh<bool> _overControls{false};
    engine::Fresh<float> _pinchRatio{1.0f};
    engine::Fresh<bool> _multiTouchWas{false};
    engine::Subscription _enter, _exit;
};

}  // namespace content::lab
