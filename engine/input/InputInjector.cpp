/*
 * Keeps input events in a queue of frames until Input::BeginFrame takes them, one frame per call.
 * Raw calls add to the front frame, while a gesture is spread over consecutive frames behind the
 * gestures already waiting, so both kinds can share a frame. TakeFrame pops the front frame and
 * lowers the gesture count with it, which keeps the two in step.
 */
#include "engine/input/InputInjector.h"
#include <algorithm>
#include <deque>
#include "engine/core/Reset.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using K = InputEvent::Kind;

struct Queue {
    std::deque<std::vector<InputEvent>> frames;  // [0] is the next frame
    // May be less than frames.size(): a lone raw event makes one frame and no gesture frame.
    size_t gestureFrames = 0;                    // frames[0 .. gestureFrames) hold gestures
};

Queue& Q() {
    static Queue q;
    return q;
}

const ResetEntry reset{"input.injected", ResetPhase::Services, [] { Q() = Queue(); }};

// Adds empty frames until index i exists. The reference is good until that frame is taken or the
// queue is reset.
std::vector<InputEvent>& Frame(size_t i) {
    Queue& q = Q();
    while (q.frames.size() <= i) q.frames.emplace_back();
    return q.frames[i];
}

void Push(const InputEvent& e) { Frame(0).push_back(e); }

InputEvent Event(K kind, int id = 0, Vector2 p = {}) {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.position = p;
    return e;
}

InputEvent Button(bool down) {
    InputEvent e = Event(K::MouseButton, 0);
    e.down = down;
    return e;
}

InputEvent KeyEvent(KeyCode code, bool down, bool repeat) {
    InputEvent e = Event(K::Key);
    e.key = code;
    e.down = down;
    e.repeat = repeat;
    return e;
}

/// Appends a gesture of frames.size() frames after the gestures already queued.
void PushGesture(const std::vector<std::vector<InputEvent>>& frames) {
    Queue& q = Q();
    for (size_t i = 0; i < frames.size(); ++i) {
        // gestureFrames stays fixed during the loop and grows afterwards. With one Tap waiting it
        // is 2, so a second Tap fills frames 2 and 3 and leaves it at 4.
        std::vector<InputEvent>& f = Frame(q.gestureFrames + i);
        f.insert(f.end(), frames[i].begin(), frames[i].end());
    }
    q.gestureFrames += frames.size();
}

}  // namespace

void InputInjector::MouseMove(float x, float y) { Push(Event(K::MouseMove, 0, {x, y})); }

void InputInjector::MouseButton(int button, bool down) {
    InputEvent e = Event(K::MouseButton, button);
    e.down = down;
    Push(e);
}

void InputInjector::Wheel(float notches) {
    InputEvent e = Event(K::Wheel);
    e.amount = notches;
    Push(e);
}

void InputInjector::Key(KeyCode code, bool down, bool repeat) { Push(KeyEvent(code, down, repeat)); }
void InputInjector::TouchBegin(int fingerId, float x, float y) { Push(Event(K::TouchBegin, fingerId, {x, y})); }
void InputInjector::TouchMove(int fingerId, float x, float y) { Push(Event(K::TouchMove, fingerId, {x, y})); }
void InputInjector::TouchEnd(int fingerId, float x, float y) { Push(Event(K::TouchEnd, fingerId, {x, y})); }
void InputInjector::TouchCancel(int fingerId) { Push(Event(K::TouchCancel, fingerId)); }
void InputInjector::ReleaseAll() { Push(Event(K::ReleaseAll)); }

void InputInjector::Tap(float x, float y) {
    // The release sits in its own frame, so the button reads as held for one whole frame.
    PushGesture({{Event(K::MouseMove, 0, {x, y}), Button(true)}, {Button(false)}});
}

void InputInjector::Drag(Vector2 from, Vector2 to, int frames) {
    // With 0 steps the pointer would never reach `to`.
    frames = std::max(frames, 1);
    std::vector<std::vector<InputEvent>> g;
    g.push_back({Event(K::MouseMove, 0, from), Button(true)});
    // `frames` counts only the moves: 4 gives a press at `from`, moves to 25, 50, 75 and 100
    // percent of the way, then a release, 6 frames in all.
    for (int i = 1; i <= frames; ++i)
        g.push_back({Event(K::MouseMove, 0, Vector2::Lerp(from, to, static_cast<float>(i) / frames))});
    g.push_back({Button(false)});
    PushGesture(g);
}

void InputInjector::Press(KeyCode code) {
    PushGesture({{KeyEvent(code, true, false)}, {KeyEvent(code, false, false)}});
}

// Raw events still waiting do not count, so this can be true while the queue holds some.
bool InputInjector::Idle() { return Q().gestureFrames == 0; }

void InputInjector::Reset() {
    Q() = Queue();
    // Emptying the queue alone would leave keys and buttons held in Input.
    Input::ResetState();
}

std::vector<InputEvent> InputInjector::TakeFrame() {
    Queue& q = Q();
    if (q.frames.empty()) return {};
    std::vector<InputEvent> f = std::move(q.frames.front());
    q.frames.pop_front();
    // A frame with only raw events leaves the count at 0; the test keeps the unsigned value from
    // wrapping around.
    if (q.gestureFrames > 0) --q.gestureFrames;
    return f;
}

}  // namespace engine
