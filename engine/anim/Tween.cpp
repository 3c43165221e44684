/*
 * Keeps a tween's clock and turns elapsed time into writes of the target and callbacks. Advance
 * uses up the delay, then turns the frame's time into a loop count and a position; Complete and
 * Rewind jump to theirs. These paths meet in GotoState, which starts the tween on first use,
 * stores the new state, has the subclass apply it and then fires callbacks. Since a callback may
 * kill or move the tween, a generation counter tells an outer call to stop.
 */
#include "engine/anim/Tween.h"
#include <cmath>
#include <limits>
#include "engine/core/Log.h"

namespace engine {

// fmax returns the other operand for NaN, so a negative or NaN duration becomes 0.
Tween::Tween(float duration) : _duration(std::fmax(0.0f, duration)) {}

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    _ease = ease == Ease::Unset ? Ease::OutQuad : ease;
    _overshoot = overshootOrAmplitude;
    _period = period;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    // Once sequenced, the delay stays as it was, and later calls change nothing.
    if (!_sequenced) _delay = std::fmax(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    // Negative counts collapse to -1, the mark for endless looping that the other methods test as
    // _loops < 0; 0 becomes 1.
    _loops = count < 0 ? -1 : std::max(1, count);
    _loopType = type;
    if (_sequenced && _loops < 0) _loops = 1;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) { _relative = relative; return shared_from_this(); }
// Ignored once started, because the start value has been read by then.
TweenPtr Tween::From(bool relative) { if (!_started) DoFrom(relative); return shared_from_this(); }
TweenPtr Tween::SetUpdate(bool independentUpdate) { _unscaled = independentUpdate; return shared_from_this(); }
TweenPtr Tween::SetAutoKill(bool autoKill) { _autoKill = autoKill; return shared_from_this(); }
TweenPtr Tween::SetId(int id) { _id = id; return shared_from_this(); }
TweenPtr Tween::SetId(std::string id) { _id = std::move(id); return shared_from_this(); }
TweenPtr Tween::SetTarget(const void* target) { _target = target; return shared_from_this(); }
TweenPtr Tween::SetAlive(std::function<bool()> alive) { _alive = std::move(alive); return shared_from_this(); }
TweenPtr Tween::OnStart(TweenCallback f) { _onStart = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnUpdate(TweenCallback f) { _onUpdate = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(TweenCallback f) { _onStepComplete = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnComplete(TweenCallback f) { _onComplete = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnKill(TweenCallback f) { _onKill = std::move(f); return shared_from_this(); }

// get_if gives null for the other alternative, so the number 5 never matches the text "5", and an
// unset id matches neither overload.
bool Tween::HasId(int id) const { auto* v = std::get_if<int>(&_id); return v && *v == id; }
bool Tween::HasId(std::string_view id) const { auto* v = std::get_if<std::string>(&_id); return v && *v == id; }

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    return _loops < 0 ? std::numeric_limits<float>::infinity() : _duration * static_cast<float>(_loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!includeLoops) return _position;
    // A complete tween holds _completedLoops == _loops and _position == _duration, so the sum
    // below would count a lap too many: 3 loops of 2 s would give 8, not 6.
    if (_complete) return Duration(true);
    return _duration * static_cast<float>(_completedLoops) + _position;
}

// Odd loops of a yoyo mirror the position before easing: 0.5 s into loop 1 of a 2 s tween
// evaluates at 1.5 s. With no duration the result is the loop's end, 1 going forward and 0 coming
// back.
float Tween::Progress(int loop, float position) const {
    bool back = _loopType == LoopType::Yoyo && (loop & 1);
    if (_duration <= 0) return back ? 0.0f : 1.0f;
    return Evaluate(_ease, back ? _duration - position : position, _duration, _overshoot, _period);
}

// Without a test the tween counts as alive; a test that throws counts as gone and is logged.
bool Tween::Alive() const {
    if (!_alive) return true;
    bool alive = false;
    return TargetCall([&] { alive = _alive(); }) && alive;
}

void Tween::Fire(const TweenCallback& f) {
    if (!f) return;
    // A copy, so a callback that replaces or clears itself keeps running safely.
    TweenCallback call = f;
    Guard("tween callback", call);
}

void Tween::TargetFailed(const std::exception_ptr& error) {
    Log::Warning(Str("Tween target is gone (", ErrorText(error), "); the tween is killed"));
}

bool Tween::Controllable() const {
    if (_sequenced) Log::Warning("Tween: a tween inside a sequence is controlled by its sequence");
    return !_sequenced && !_killed;
}

void Tween::Pause() { if (Controllable()) _paused = true; }
void Tween::Play() { if (Controllable()) _paused = false; }

void Tween::Rewind(bool includeDelay) {
    if (!Controllable()) return;
    // A tween that has not started has written nothing, so there is no state to put back.
    // Notify::None keeps its own callbacks quiet.
    if (_started && !GotoState(0, 0, false, Notify::None)) return;
    ++_generation;
    _paused = true;
    if (includeDelay) {
        _elapsedDelay = 0;
        _delayDone = false;
    }
}

void Tween::Restart(bool includeDelay) {
    Rewind(includeDelay);
    if (!_killed && !_sequenced) _paused = false;
}

void Tween::Complete(bool withCallbacks) {
    if (!Controllable() || _loops < 0) return;
    _delayDone = true;
    _elapsedDelay = _delay;
    GotoTime(Duration(true), withCallbacks ? Notify::All : Notify::Jump);
    // A callback may have rewound the tween during the jump, so _complete is checked again before
    // killing.
    if (!_killed && _complete && _autoKill) DoKill();
}

void Tween::Kill(bool complete) {
    if (!Controllable()) return;
    if (complete) {
        Complete();
        if (_killed) return;
    }
    // Reached when Complete left the tween living, as with endless loops or auto-kill off.
    DoKill();
}

void Tween::Die() { DoKill(); }

void Tween::DoKill(bool silent) {
    if (_killed) return;
    // Set before any callback runs, so a Kill from inside OnKill returns at once and OnKill cannot
    // run twice.
    _killed = true;
    ++_generation;
    // Moved out first, since the members are cleared before it is fired.
    TweenCallback onKill = std::move(_onKill);
    // Dropping the callbacks frees whatever they hold, the tween itself included.
    _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
    _alive = nullptr;
    if (!silent) Fire(onKill);
    OnKilled(silent);
}

void Tween::Advance(float dt) {
    if (_killed || _paused || _complete) return;
    dt = std::fmax(0.0f, dt);
    if (!_delayDone) {
        _elapsedDelay += dt;
        if (_elapsedDelay < _delay) return;
        // With a delay of 0.5 s, 0.4 s already waited and a 0.3 s frame, 0.2 s goes to the tween.
        dt = _elapsedDelay - _delay;   // the rest of the frame plays into the tween
        _elapsedDelay = _delay;
        _delayDone = true;
    }
    if (_loops < 0) {
        int loops = _completedLoops;
        float position = _position + dt;
        // A zero-length endless tween counts one loop per update, which also avoids dividing by
        // zero below.
        if (_duration <= 0) {
            ++loops;
            position = 0;
        } else if (position >= _duration) {
            // One long frame can finish several loops: position 1.1 in a 0.5 s tween adds 2 loops
            // and leaves about 0.1.
            float n = std::floor(position / _duration);
            loops += static_cast<int>(n);
            position = std::fmax(0.0f, position - n * _duration);
        }
        GotoState(loops, position, false, Notify::All);
    } else {
        GotoTime(Elapsed() + dt, Notify::All);
    }
    if (!_killed && _complete && _autoKill) DoKill();
}

bool Tween::GotoTime(float time, Notify notify) {
    float full = Duration(true);
    time = std::fmax(0.0f, time);
    // Also catches zero duration, where full is 0, before the division below. For 3 loops of 2 s,
    // time 5 gives loop 2 at 1 s, and time 6 gives the complete state.
    if (time >= full) return GotoState(_loops, _duration, true, notify);
    int n = std::min(_loops - 1, static_cast<int>(std::floor(time / _duration)));
    float position = std::fmin(_duration, std::fmax(0.0f, time - _duration * static_cast<float>(n)));
    return GotoState(n, position, false, notify);
}

// Returns false if the tween died or a callback moved it, so false does not by itself mean dead.
bool Tween::GotoState(int completedLoops, float position, bool complete, Notify notify) {
    unsigned generation = ++_generation;
    auto interrupted = [&] { return _killed || generation != _generation; };
    if (!_started) {
        _started = true;
        if (!Alive() || !Startup()) {
            Die();
            return false;
        }
        if (notify != Notify::None) {
            Fire(_onStart);
            if (interrupted()) return false;
        }
    }
    int prevLoops = _completedLoops;
    bool wasComplete = _complete;
    // The completed count is one past the last loop index, so a finished tween of 3 loops is
    // passed to ApplyRange as loop 2 at its full duration.
    int fromLoop = wasComplete ? _loops - 1 : prevLoops;
    float fromPosition = wasComplete ? _duration : _position;
    // Stored before ApplyRange and the callbacks, so code they run sees the new state and a nested
    // jump starts from it.
    _completedLoops = completedLoops;
    _position = position;
    _complete = complete;
    if (!Alive()) {
        Die();
        return false;
    }
    if (!ApplyRange(fromLoop, fromPosition, complete ? _loops - 1 : completedLoops, position, notify)) {
        Die();
        return false;
    }
    if (interrupted()) return false;
    if (notify == Notify::None) return true;
    Fire(_onUpdate);
    if (interrupted()) return false;
    // Fires once per loop crossed: going from 1 to 3 fires twice, and a move backwards fires none.
    for (int i = prevLoops; i < completedLoops; ++i) {
        Fire(_onStepComplete);
        if (interrupted()) return false;
    }
    if (complete && !wasComplete) {
        Fire(_onComplete);
        if (interrupted()) return false;
    }
    return true;
}

}  // namespace engine
