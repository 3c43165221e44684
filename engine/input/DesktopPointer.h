// How a mouse plays the part of fingers, and a finger the part of the mouse, on the desktop.
#pragma once
#include "engine/input/ButtonStates.h"
#include "engine/input/TouchTracker.h"

namespace engine {

/// The rules, so that a game written for a phone runs on the desktop unchanged:
/// - The left button is finger 0 at the pointer.
/// - The wheel is a two-finger pinch about the pointer: for one frame, fingers 0 and 1 appear in
///   phase Moved, PinchSpan pixels apart horizontally, with deltas that say they were
///   PinchStepPerNotch times closer (wheel up) or farther (wheel down) per notch the frame before.
///   Pinch readers that compare the fingers' previous and current distance zoom by that ratio;
///   nothing sees a Began or Ended, so a pinch never presses a button under the pointer. While a
///   finger is down the wheel only scrolls.
/// - A right-button drag is a second finger. With the left button down, finger 0 stays where it
///   was and finger 1 starts PinchSpan to its right and follows the pointer's motion; releasing the
///   right button brings finger 0 back to the pointer. Alone, it is two fingers mirrored about the
///   point where the right button went down, starting PinchSpan apart: dragging right spreads
///   them, dragging up turns them.
/// - The first finger of a gesture from a touch screen is mouse button 0 and moves the pointer.
class DesktopPointer {
public:
    static constexpr int LeftFinger = 0;
    static constexpr int SecondFinger = 1;
    static constexpr float PinchSpan = 200.0f;
    static constexpr float PinchStepPerNotch = 1.1f;

    void MouseMoved(Vector2 p, TouchTracker& touches);
    void MouseButton(int button, bool down, Vector2 p, TouchTracker& touches);
    void Wheel(float notches) { _wheel += notches; }
    /// Turns the frame's wheel notches into the pinch; called after the frame's events.
    void FinishFrame(Vector2 pointer, TouchTracker& touches);

    void TouchBegan(int id, Vector2 p, TouchTracker& touches, ButtonStates& mouse, Vector2& pointer);
    void TouchMoved(int id, Vector2 p, TouchTracker& touches, Vector2& pointer);
    void TouchEnded(int id, Vector2 p, bool canceled, TouchTracker& touches, ButtonStates& mouse, Vector2& pointer);

    void Reset() { *this = DesktopPointer(); }

private:
    enum class RightDrag { None, WithLeft, Alone };

    void RightPressed(Vector2 p, TouchTracker& touches);
    void RightReleased(Vector2 p, TouchTracker& touches);

    bool _leftHeld = false;
    bool _leftTouch = false;  // the left button is finger 0 right now
    RightDrag _right = RightDrag::None;
    Vector2 _pivot, _rightStart;
    int _mouseFinger = -1;    // the touch-screen finger acting as mouse button 0
    float _wheel = 0;
};

}  // namespace engine
