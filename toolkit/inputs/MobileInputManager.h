// toolkit/inputs/MobileInputManager.h
// Reads the frame's touches once per frame and raises four per-touch events (tap, move, held, end)
// and three pinch events (start, change, end).
//
// - A touch raises one event by its phase: Began -> HasTapped, Moved -> HasMoved, Stationary ->
//   HasHeld, Ended -> HasEnded. A Canceled touch raises HasEnded too: the listener that was told
//   of the press must hear that it is over, or a pressed world button would stay pressed.
// - Only touch 0 is dispatched unless supportMultiTouch; the pinch step runs whenever exactly two
//   touches are reported.
// - HasPinched reports the change since the previous report, in steps of at least pinchDelta.
//   PinchEnded comes once per pinch, when touch 0 or 1 ends or is cancelled, with the remainder
//   after the last report (also when the last movement was too small to report).
#pragma once
#include <functional>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "toolkit/inputs/PinchData.h"
#include "toolkit/inputs/TouchData.h"

namespace engine { struct Touch; }

namespace Tervane::Inputs::Mobile {

using OnTapped = std::function<void(TouchData)>;
using OnTouchMove = std::function<void(TouchData)>;
using OnTouchHeld = std::function<void(TouchData)>;
using OnTouchEnd = std::function<void(TouchData)>;
using OnPinchStarted = std::function<void(PinchData)>;
using OnPinch = std::function<void(PinchData)>;
using OnPinchEnded = std::function<void(PinchData)>;

class MobileInputManager : public engine::Behaviour {
public:
    engine::Event<TouchData> HasTapped;
    engine::Event<TouchData> HasMoved;
    engine::Event<TouchData> HasHeld;
    engine::Event<TouchData> HasEnded;
    engine::Event<PinchData> PinchStarted;
    engine::Event<PinchData> HasPinched;
    engine::Event<PinchData> PinchEnded;

    // There is no mouse path: the windowed host already reports the left button as touch 0, so
    // reading the mouse here as well would report every press twice. isOnPc is kept cleared
    // (supportCrossPlatformTesting clears it on the first frame) and mouseDragSensitivity and
    // tempTouchPos are not read.
    float mouseDragSensitivity = 2;

    // from the scene content
    bool supportCrossPlatformTesting = true;
    bool supportMultiTouch = false;
    float pinchDelta = 1;

    bool isOnPc = false;
    engine::Vector3 tempTouchPos;
    float initialPinchDistance = 0;
    float updatedPinchDIstance = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Dispatch(int index, const engine::Touch& touch) const;
    void PinchStep(const engine::Touch& a, const engine::Touch& b);

    /// From PinchStarted or a HasPinched report to PinchEnded: a pinch ends once, and only a
    /// pinch that was heard of ends.
    engine::Fresh<bool> _pinching{false};
};

}  // namespace Tervane::Inputs::Mobile
