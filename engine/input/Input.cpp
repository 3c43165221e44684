/*
 * Builds the input state that the game polls during a frame. BeginFrame clears the one-frame
 * flags, takes the next batch of events from InputInjector, applies them in order to a single
 * State, and then lets DesktopPointer turn wheel notches into a pinch. Mouse and touch events pass
 * through DesktopPointer, which updates touches, buttons and pointer together. The getters answer
 * from that State, and events change it only inside BeginFrame.
 */
#include "engine/input/Input.h"
#include "engine/core/World.h"
#include <set>
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/DesktopPointer.h"
#include "engine/input/InputInjector.h"
#include "engine/input/TouchTracker.h"

namespace engine {
namespace {

constexpr int MouseButtons = 3;

struct State {
    ButtonStates keys{static_cast<int>(KeyCode::Count)};
    ButtonStates buttons{MouseButtons};
    Vector2 pointer, pointerAtFrameStart;
    Vector2 scroll;
    TouchTracker touches;
    DesktopPointer desktop;
    // Names GetAxis has already reported, kept so that a call made every frame does not flood the
    // log.
    std::set<std::string, std::less<>> unknownAxes;
};

State& S() {
    static State s;
    return s;
}

// multiTouchEnabled is a static of Input and not part of State, so it has to be restored
// separately.
void ClearState(State& s) {
    s.keys.Reset();
    s.buttons.Reset();
    s.pointer = s.pointerAtFrameStart = s.scroll = {};
    s.touches.Reset();
    s.desktop.Reset();
    s.unknownAxes.clear();
    Input::multiTouchEnabled = true;
}

const ResetEntry reset{"input.state", ResetPhase::Services, [] { ClearState(S()); }};

void MouseButton(State& s, int button, bool down) {
    if (button < 0 || button >= MouseButtons) return;  // side buttons are not read
    if (down) s.buttons.Press(button);
    else s.buttons.Release(button);
    // The finger starts or ends at s.pointer, so a move must be queued before the button event
    // that depends on it, as Tap and Drag do.
    s.desktop.MouseButton(button, down, s.pointer, s.touches);
}

void ReleaseAll(State& s) {
    // Left is released before right: with _leftHeld already false, ending a right-only drag does
    // not start a new finger 0.
    for (int b = 0; b < MouseButtons; ++b)
        if (s.buttons.Held(b)) MouseButton(s, b, false);
    for (int k = 0; k < s.keys.Count(); ++k) s.keys.Release(k);
    // Fingers are canceled, not ended, so the empty position passed here never reaches the
    // pointer.
    for (int id : s.touches.DownIds()) s.desktop.TouchEnded(id, {}, true, s.touches, s.buttons, s.pointer);
}

void Apply(State& s, const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::MouseMove:
        s.pointer = e.position;
        s.desktop.MouseMoved(e.position, s.touches);
        break;
    case K::MouseButton: MouseButton(s, e.id, e.down); break;
    case K::Wheel:
        s.scroll.y += e.amount;
        s.desktop.Wheel(e.amount);
        break;
    case K::Key:
        // Press already ignores a held key, but after ReleaseAll a key still physically down is no
        // longer held here, and its repeats would count as new presses.
        if (e.key == KeyCode::None || (e.down && e.repeat)) break;
        if (e.down) s.keys.Press(static_cast<int>(e.key));
        else s.keys.Release(static_cast<int>(e.key));
        break;
    case K::TouchBegin: s.desktop.TouchBegan(e.id, e.position, s.touches, s.buttons, s.pointer); break;
    case K::TouchMove: s.desktop.TouchMoved(e.id, e.position, s.touches, s.pointer); break;
    case K::TouchEnd: s.desktop.TouchEnded(e.id, e.position, false, s.touches, s.buttons, s.pointer); break;
    case K::TouchCancel: s.desktop.TouchEnded(e.id, e.position, true, s.touches, s.buttons, s.pointer); break;
    case K::ReleaseAll: ReleaseAll(s); break;
    }
}

}  // namespace

void Input::BeginFrame() {
    State& s = S();
    // Flags, scroll and the starting pointer are reset before any event is applied; doing it later
    // would wipe out this frame's presses and motion.
    s.keys.NewFrame();
    s.buttons.NewFrame();
    s.pointerAtFrameStart = s.pointer;
    s.scroll = {};
    s.touches.NewFrame(Time::unscaledTime);
    for (const InputEvent& e : InputInjector::TakeFrame()) Apply(s, e);
    s.desktop.FinishFrame(s.pointer, s.touches);
}

int Input::touchCount() { return static_cast<int>(S().touches.Touches(!multiTouchEnabled).size()); }

Touch Input::GetTouch(int index) {
    // Uses the same filter as touchCount, so every index below touchCount() is valid as long as
    // multiTouchEnabled does not change in between.
    std::vector<Touch> touches = S().touches.Touches(!multiTouchEnabled);
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error(Str("Input.GetTouch: index ", index, " is out of range (", touches.size(), " touches)"));
        return {-1, {}, {}, TouchPhase::Canceled, 0};
    }
    return touches[index];
}

Vector3 Input::mousePosition() { return S().pointer; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int button) { return S().buttons.Held(button); }
bool Input::GetMouseButtonDown(int button) { return S().buttons.Down(button); }
bool Input::GetMouseButtonUp(int button) { return S().buttons.Up(button); }

float Input::GetAxis(std::string_view name) {
    State& s = S();
    // Net motion over the frame's events: 30 pixels to the right reads as 3.0 on "Mouse X", and
    // going out and back reads as 0.
    Vector2 motion = s.pointer - s.pointerAtFrameStart;
    if (name == "Mouse X") return motion.x * AxisScale;
    if (name == "Mouse Y") return motion.y * AxisScale;
    if (name == "Mouse ScrollWheel") return s.scroll.y * AxisScale;
    // insert reports true only for a name not yet in the set, which limits the log to one error
    // per name until the state is cleared.
    if (s.unknownAxes.insert(std::string(name)).second)
        Log::Error(Str("Input.GetAxis: no axis named '", name, "'"));
    return 0;
}

bool Input::GetKey(KeyCode key) { return S().keys.Held(static_cast<int>(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().keys.Down(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().keys.Up(static_cast<int>(key)); }
bool Input::anyKey() { return S().keys.AnyHeld() || S().buttons.AnyHeld(); }
bool Input::anyKeyDown() { return S().keys.AnyDown() || S().buttons.AnyDown(); }

void Input::ResetState() { ClearState(S()); }

void Input::Install() {
    // The static's initializer runs on the first call only, so later calls add no second system.
    static const int system = World::AddSystem(Phase::Input, [] { BeginFrame(); }, -1000);
    (void)system;
}

}  // namespace engine
