// Plays named states made of clips on its entity, switching between them on triggers, bools and
// the end of a clip.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

/// How it runs, every frame in the Animators phase (after tweens) while enabled and active:
/// - The first state added is the default; the animator enters it at its first update.
/// - An update advances the state's time, then takes at most one transition whose conditions
///   hold (from-any-state ones first, then the current state's, each in the order added), then
///   writes the state's clip and runs its events passed since the last update. Switching is
///   instant (no blending); the new state starts at its beginning.
/// - Play(state) switches at once (the pose shows at the next update); events at the start time
///   run then too.
/// - Triggers stay set until a transition uses them or ResetTrigger.
/// - An event callback may call Play, set parameters or destroy the entity; once the state changes,
///   the rest of the old state's events for that update are skipped. Exceptions are logged.
class Animator : public Behaviour {
public:
    using AlphaSetter = AnimationClip::AlphaSetter;

    struct Transition {
        /// Empty: from any state (never to the state already playing).
        std::string from = {};
        std::string to = {};
        /// Set: needs this trigger, which the transition uses up.
        std::string trigger = {};
        /// Set: needs this bool to read boolValue.
        std::string boolName = {};
        bool boolValue = true;
        /// 0 or more: needs the state's normalized time to reach it (1 = the end of one play of
        /// the clip). A transition with no trigger and no bool waits for 1 when this is unset.
        float exitTime = -1;
    };

    Animator() = default;

    void AddState(const std::string& name, AnimationClip clip, float speed = 1);
    bool HasState(const std::string& name) const;
    void AddTransition(Transition t);

    /// Unknown states log an error and change nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    /// Empty before the first state is entered.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    /// Time in the state over its clip's length; counts on past 1 (and through loops).
    float normalizedTime() const;

    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    /// true runs on unscaled time, ignoring Time::timeScale.
    bool unscaledTime = false;
    /// Where alpha keys go; without one they are ignored.
    void SetAlphaSetter(AlphaSetter f) { _alpha = std::move(f); }

    /// Advances by dt seconds now; the Animators phase does it for every running animator.
    void Advance(float dt);
    /// The Animators phase: advances every enabled animator on an active entity.
    static void UpdateAll(float scaledDt, float unscaledDt);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
    };

    int Find(const std::string& name) const;
    void Enter(int state, float time);
    bool TakeTransition();
    void RunEvents(float from, float to, bool includeFrom);
    float ClipTime(float time) const;
    Transform* Resolve(const std::string& path);

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, bool> _bools;
    std::vector<std::string> _triggers;
    AlphaSetter _alpha;
    std::map<std::string, Ref<Transform>> _targets;
    int _state = -1;
    float _time = 0;
    float _speed = 1;
    bool _fresh = false;          // entered since the last update: events at the start time are due
    unsigned _generation = 0;     // bumped on every state change
};

}  // namespace engine
