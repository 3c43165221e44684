/*
 * Advances a state's clock, picks the next state, then writes the clip's pose and runs its events.
 * Animators join a shared list when enabled and leave it when disabled; UpdateAll walks that list
 * and Advance does one step. Transitions name their states, so the states must be added first.
 * Every state change goes through Enter, whose generation count lets a running step notice that a
 * callback changed the state under it.
 */
#include "engine/anim/Animator.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Ref<Animator>>& Running() {
    static std::vector<Ref<Animator>> list;
    return list;
}
const ResetEntry reset{"anim.animators", ResetPhase::Scene, [] { Running().clear(); }};

}  // namespace

void Animator::OnEnabled() {
    auto& list = Running();
    std::erase_if(list, [](const Ref<Animator>& r) { return !r; });
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void Animator::OnDisabled() {
    std::erase_if(Running(), [this](const Ref<Animator>& r) { return !r || r.get() == this; });
}

void Animator::UpdateAll(float scaledDt, float unscaledDt) {
    std::vector<Ref<Animator>> now = Running();   // callbacks may add or remove animators
    for (const Ref<Animator>& r : now) {
        Animator* a = r.get();
        // The copied list can hold animators that died or were disabled earlier in this same pass,
        // so each is checked again.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->unscaledTime ? unscaledDt : scaledDt);
    }
}

void Animator::AddState(const std::string& name, AnimationClip clip, float speed) {
    if (name.empty() || HasState(name)) {
        Log::Error(Str("Animator: state name '", name, "' is empty or already used"));
        return;
    }
    _states.push_back(State{name, std::move(clip), speed});
}

bool Animator::HasState(const std::string& name) const { return Find(name) >= 0; }

int Animator::Find(const std::string& name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::AddTransition(Transition t) {
    if (Find(t.to) < 0 || (!t.from.empty() && Find(t.from) < 0)) {
        Log::Error(Str("Animator: transition '", t.from, "' -> '", t.to, "' names an unknown state"));
        return;
    }
    _transitions.push_back(std::move(t));
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int i = Find(state);
    if (i < 0) {
        Log::Error(Str("Animator: no state '", state, "' on ", name()));
        return;
    }
    // A normalizedTime of 0.5 on a 2 second clip enters at 1 second. Naming the current state
    // restarts it.
    Enter(i, normalizedTime * _states[static_cast<size_t>(i)].clip.length());
}

void Animator::SetTrigger(const std::string& name) {
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(_triggers, name); }
void Animator::SetBool(const std::string& name, bool value) { _bools[name] = value; }

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return _state >= 0 ? _states[static_cast<size_t>(_state)].name : none;
}

float Animator::normalizedTime() const {
    if (_state < 0) return 0;
    float len = _states[static_cast<size_t>(_state)].clip.length();
    // A zero-length clip counts as finished, so exit times up to 1 pass at once.
    return len > 0 ? _time / len : 1.0f;
}

void Animator::Enter(int state, float time) {
    _state = state;
    _time = time;
    _fresh = true;
    ++_generation;
}

float Animator::ClipTime(float time) const {
    const AnimationClip& clip = _states[static_cast<size_t>(_state)].clip;
    float len = clip.length();
    if (len <= 0) return 0;
    if (!clip.loop) return std::clamp(time, 0.0f, len);
    // fmod keeps the sign of time, so a negative result needs one length added: with len 2, 5
    // gives 1 and -0.5 gives 1.5.
    float t = std::fmod(time, len);
    return t < 0 ? t + len : t;
}

bool Animator::TakeTransition() {
    const std::string& current = currentStateName();
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : _transitions) {
            bool anyState = t.from.empty();
            if (anyState != (pass == 0)) continue;
            if (anyState ? t.to == current : t.from != current) continue;
            float exitTime = t.exitTime;
            // Without this default, a transition with no conditions would fire at its first test
            // after the state was entered.
            if (exitTime < 0 && t.trigger.empty() && t.boolName.empty()) exitTime = 1;
            if (exitTime >= 0 && normalizedTime() < exitTime) continue;
            if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) continue;
            // The trigger comes last because a match uses it up; a transition held back by its
            // exit time or bool leaves it set.
            if (!t.trigger.empty()) {
                auto it = std::find(_triggers.begin(), _triggers.end(), t.trigger);
                if (it == _triggers.end()) continue;
                _triggers.erase(it);
            }
            Enter(Find(t.to), 0);
            return true;
        }
    }
    return false;
}

Transform* Animator::Resolve(const std::string& path) {
    if (path.empty()) return transform();
    // A missing or dead target is looked up again on each sample; a live one is reused without
    // checking the path again.
    Ref<Transform>& r = _targets[path];
    if (!r) r = transform()->Find(path);
    return r.get();
}

void Animator::RunEvents(float from, float to, bool includeFrom) {
    const AnimationClip& clip = _states[static_cast<size_t>(_state)].clip;
    float len = clip.length();
    // Split the window at each pass through the end of a looping clip.
    struct Window { float a, b; bool inclusive; };
    std::vector<Window> windows;
    if (!clip.loop || len <= 0) {
        windows.push_back({ClipTime(from), ClipTime(to), includeFrom});
    } else {
        // With len 2, going from 1.5 to 4.5 gives (1.5, 2], [0, 2] and [0, 0.5]. The later windows
        // include their start, so events at 0 run on each new pass.
        float loop = std::floor(from / len);
        float start = from;
        bool inclusive = includeFrom;
        while (loop * len + len < to) {
            windows.push_back({start - loop * len, len, inclusive});
            loop += 1;
            start = loop * len;
            inclusive = true;
        }
        windows.push_back({start - loop * len, to - loop * len, inclusive});
    }
    unsigned generation = _generation;
    Ref<Animator> self(this);
    for (const Window& w : windows) {
        // Time that moved backwards gives a reversed window and runs no events. A clip held at its
        // end gives an empty one, so its last event isn't repeated.
        if (w.b < w.a || (w.b == w.a && !w.inclusive)) continue;
        for (const AnimationClip::Event* e : clip.EventsIn(w.a, w.b, w.inclusive)) {
            Guard(Str("animation event in state '", currentStateName(), "'"), this, *e);
            if (!self || _generation != generation) return;
        }
    }
}

void Animator::Advance(float dt) {
    if (_states.empty()) return;
    if (_state < 0) Enter(0, 0);
    float from = _time;
    // A newly entered state shows its start time first; the clock and the transitions wait for the
    // next update.
    if (!_fresh) {
        _time += dt * _speed * _states[static_cast<size_t>(_state)].speed;
        // After a switch the event window starts at the new state's time, so it never spans the
        // times of two clips.
        if (TakeTransition()) from = _time;
    }
    bool includeFrom = _fresh;
    // Cleared before outside code runs, so a Play from the alpha setter or an event can set it
    // again for the next update.
    _fresh = false;
    unsigned generation = _generation;
    Ref<Animator> self(this);
    Guard("animation sample", this, [&] {
        _states[static_cast<size_t>(_state)].clip.Sample(
            ClipTime(_time), [this](const std::string& path) { return Resolve(path); }, _alpha);
    });
    if (!self || _generation != generation) return;
    RunEvents(from, _time, includeFrom);
}

}  // namespace engine
