// The one way events reach Input: the windowed host, the headless host's scripts and tests.
#pragma once
#include <vector>
#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"

namespace engine {

/// Raw calls queue for the next Input::BeginFrame, in call order. Positions are screen pixels,
/// origin at the bottom left (the host flips its y). Gestures (Tap, Drag, Press) play over
/// several frames, each after the gestures already queued. The host turns off its window
/// system's own mouse-from-touch and touch-from-mouse events: the mapping happens here, and a
/// press would otherwise arrive twice. Main thread only.
class InputInjector {
public:
    static void MouseMove(float x, float y);
    static void MouseMove(Vector2 p) { MouseMove(p.x, p.y); }
    /// 0 left, 1 right, 2 middle.
    static void MouseButton(int button, bool down);
    static void Wheel(float notches);
    /// A down with repeat set is the keyboard's auto-repeat and changes nothing.
    static void Key(KeyCode code, bool down, bool repeat = false);
    static void TouchBegin(int fingerId, float x, float y);
    static void TouchMove(int fingerId, float x, float y);
    static void TouchEnd(int fingerId, float x, float y);
    static void TouchCancel(int fingerId);
    /// Lets go of every key, button and finger (the window lost focus).
    static void ReleaseAll();

    /// Left button down at p on the next gesture frame, up on the one after.
    static void Tap(float x, float y);
    static void Tap(Vector2 p) { Tap(p.x, p.y); }
    /// Left button down at from, moved to `to` in `frames` even steps (at least 1), released the frame after.
    static void Drag(Vector2 from, Vector2 to, int frames);
    /// Key down on the next gesture frame, up on the one after.
    static void Press(KeyCode code);
    /// No gesture frames left to play.
    static bool Idle();

    /// Drops everything queued and clears Input's state (tests start each case with it).
    static void Reset();

private:
    friend class Input;
    /// The events for the frame that is beginning.
    static std::vector<InputEvent> TakeFrame();
};

}  // namespace engine
