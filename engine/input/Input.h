// The input a game reads each frame: touches, mouse, keys and raw axes.
#pragma once
#include <string_view>
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// No gyroscope on the desktop: always disabled, attitude identity.
struct Gyroscope {
    bool enabled = false;
    Quaternion attitude = Quaternion::identity();
    Vector3 rotationRate, gravity, userAcceleration;
};

/// Frame state built by BeginFrame from the events InputInjector queued since the last frame.
/// Went-down and went-up flags hold for exactly one frame; a press and a release inside one frame
/// report both. Positions are screen pixels with the origin at the bottom left. The desktop plays
/// a phone (see DesktopPointer): the mouse is also a finger and a finger also the mouse.
/// Main thread only.
class Input {
public:
    /// Mouse axes move this much per pixel, the wheel axis per notch.
    static constexpr float AxisScale = 0.1f;

    /// The frame loop calls this first each frame.
    static void BeginFrame();
    /// Hooks BeginFrame into the start of every frame, once however often it is called (a second
    /// hook would build the frame's state twice and lose one-frame presses).
    static void Install();

    /// Off: only the first finger of a gesture is reported.
    static inline bool multiTouchEnabled = true;
    static int touchCount();
    /// Out of range: logs an error and returns a Canceled touch with fingerId -1.
    static Touch GetTouch(int index);
    static constexpr bool touchSupported() { return true; }
    /// The desktop takes the phone's paths.
    static constexpr bool isMobile() { return true; }
    static constexpr bool mousePresent() { return true; }

    static Vector3 mousePosition();
    /// Wheel notches this frame; y > 0 is away from the user.
    static Vector2 mouseScrollDelta();
    /// 0 left, 1 right, 2 middle; other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// "Mouse X", "Mouse Y" (pointer motion this frame) and "Mouse ScrollWheel", scaled by AxisScale.
    /// Other names log one error each and read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    /// Key repeats never count as a new press.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key or mouse button.
    static bool anyKey();
    static bool anyKeyDown();

    static Vector3 acceleration() { return {}; }
    static Gyroscope gyro() { return {}; }

private:
    friend class InputInjector;
    static void ResetState();
};

}  // namespace engine
