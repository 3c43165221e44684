/*
 * Turns mouse buttons, motion and wheel into finger touches, and the first finger of a
 * touch-screen gesture into the left mouse button. The mouse handlers begin, move and end fingers
 * in the caller's TouchTracker and note in _right and _leftTouch which button owns them, so each
 * event is read against what came before. Wheel notches only add up until FinishFrame, which has
 * to run after the frame's events to know whether a finger is down.
 */
#include "engine/input/DesktopPointer.h"
#include <cmath>

namespace engine {
namespace {
const Vector2 HalfSpan(DesktopPointer::PinchSpan * 0.5f, 0);
const Vector2 FullSpan(DesktopPointer::PinchSpan, 0);
}  // namespace

void DesktopPointer::MouseMoved(Vector2 p, TouchTracker& touches) {
    Vector2 d = p - _rightStart;
    switch (_right) {
    case RightDrag::WithLeft:
        touches.Move(SecondFinger, _pivot + FullSpan + d);
        break;
    // d is measured from the press, so offsets do not accumulate. With the pivot at x = 500 and
    // the pointer 50 to the right, the fingers sit at 650 and 350: the gap has grown from 200 to
    // 300.
    case RightDrag::Alone:
        touches.Move(SecondFinger, _pivot + HalfSpan + d);
        touches.Move(LeftFinger, _pivot - HalfSpan - d);
        break;
    case RightDrag::None:
        if (_leftTouch) touches.Move(LeftFinger, p);
        break;
    }
}

void DesktopPointer::MouseButton(int button, bool down, Vector2 p, TouchTracker& touches) {
    if (button == 0) {
        if (down == _leftHeld) return;
        _leftHeld = down;
        // During a right-only drag finger 0 is already in use, so a left press is just remembered
        // in _leftHeld until RightReleased.
        if (down && _right != RightDrag::Alone && !_leftTouch) {
            touches.Begin(LeftFinger, p);
            _leftTouch = true;
        } else if (!down && _leftTouch) {
            // While the right drag holds finger 0 still, it lifts where it is.
            if (_right == RightDrag::WithLeft) touches.End(LeftFinger);
            else touches.End(LeftFinger, p);
            _leftTouch = false;
        }
    } else if (button == 1) {
        if (down && _right == RightDrag::None) RightPressed(p, touches);
        else if (!down && _right != RightDrag::None) RightReleased(p, touches);
    }
}

void DesktopPointer::RightPressed(Vector2 p, TouchTracker& touches) {
    _rightStart = p;
    if (_leftTouch) {
        const Touch* first = touches.Find(LeftFinger);
        _pivot = first ? first->position : p;
        _right = RightDrag::WithLeft;
        touches.Begin(SecondFinger, _pivot + FullSpan);
    } else {
        _pivot = p;
        _right = RightDrag::Alone;
        touches.Begin(LeftFinger, _pivot - HalfSpan);
        touches.Begin(SecondFinger, _pivot + HalfSpan);
    }
}

void DesktopPointer::RightReleased(Vector2 p, TouchTracker& touches) {
    touches.End(SecondFinger);
    if (_right == RightDrag::WithLeft) {
        if (_leftTouch) touches.Move(LeftFinger, p);
    } else {
        touches.End(LeftFinger);
        // The left button went down during the drag: it becomes finger 0 from the next frame.
        if (_leftHeld) {
            touches.Begin(LeftFinger, p);
            _leftTouch = true;
        }
    }
    _right = RightDrag::None;
}

void DesktopPointer::FinishFrame(Vector2 pointer, TouchTracker& touches) {
    float notches = _wheel;
    // Cleared even when no pinch follows, so notches turned while a finger is down do not cause a
    // pinch later.
    _wheel = 0;
    if (notches == 0 || !touches.Empty()) return;
    float now = PinchSpan;
    // One notch up gives 200 / 1.1, about 181.8, so each finger moved about 9.1 outward. One notch
    // down gives 220, so each moved 10 inward.
    float before = PinchSpan / std::pow(PinchStepPerNotch, notches);
    Vector2 grow((now - before) * 0.5f, 0);
    touches.AddTransient(LeftFinger, pointer - HalfSpan, -grow);
    touches.AddTransient(SecondFinger, pointer + HalfSpan, grow);
}

void DesktopPointer::TouchBegan(int id, Vector2 p, TouchTracker& touches, ButtonStates& mouse, Vector2& pointer) {
    // Read before Begin, which would count this finger as well. If the mouse finger lifts while
    // another stays down, no new finger takes over the mouse until all are up.
    bool othersDown = !touches.DownIds().empty();
    touches.Begin(id, p);
    if (_mouseFinger >= 0 || _leftHeld || othersDown) return;
    _mouseFinger = id;
    mouse.Press(0);
    pointer = p;
}

void DesktopPointer::TouchMoved(int id, Vector2 p, TouchTracker& touches, Vector2& pointer) {
    touches.Move(id, p);
    if (id == _mouseFinger) pointer = p;
}

void DesktopPointer::TouchEnded(int id, Vector2 p, bool canceled, TouchTracker& touches, ButtonStates& mouse,
                                Vector2& pointer) {
    if (canceled) touches.Cancel(id);
    else touches.End(id, p);
    if (id != _mouseFinger) return;
    // A cancel carries no real position, so the pointer stays where it was.
    if (!canceled) pointer = p;
    mouse.Release(0);
    _mouseFinger = -1;
}

}  // namespace engine
