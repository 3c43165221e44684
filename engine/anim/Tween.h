// A tween: something driven from a start to an end over time, updated by the TweenManager.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include "engine/anim/Ease.h"
#include "engine/core/Guard.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType { Restart, Yoyo, Incremental };

/// Rules every tween keeps:
/// - The default ease is OutQuad (a Sequence's own ease defaults to Linear, so it keeps the timing
///   of what it holds).
/// - Nothing moves inside the call that makes a tween. It starts at the next TweenManager::Update,
///   reads its start value then (after its delay), and a zero-duration tween applies its end value
///   and completes in that update.
/// - Callbacks run in this order: OnStart (once, after the delay), OnUpdate (after each write),
///   OnStepComplete (once per finished loop), OnComplete, then OnKill.
/// - Kill runs OnKill and not OnComplete. A completed tween is killed (unless SetAutoKill(false)),
///   so it runs OnKill too, after OnComplete. OnKill runs exactly once however the tween ends,
///   except for TweenManager::Clear, which runs nothing.
/// - Tweens update in creation order, so when two write one property the later-created wins.
/// - When the target is gone (the SetAlive test says so) the tween stops writing and dies without
///   a word: OnKill runs, OnComplete does not. A getter or setter that throws ends it the same
///   way, with a logged warning. An exception from a callback is logged and the tween goes on.
/// - Killing any tween, itself included, from inside any callback is safe; so is making new ones,
///   which wait for the next update.
/// - A tween put into a Sequence belongs to it: the sequence drives it, its delay becomes part of
///   its place in the sequence, infinite loops become one, and controls called on it are ignored.
/// - Setters return the tween so calls chain: Tweens::To(...)->SetEase(Ease::Linear)->OnComplete(f).
/// Tweens are made by Tweens::To (and the other helpers in Tweens.h) and Sequence::Create, which
/// hand them to the TweenManager; a TweenPtr kept after the end reads as inactive.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease, float overshootOrAmplitude = 1.70158f, float period = 0);
    TweenPtr SetDelay(float seconds);
    /// count -1 loops for ever; 0 reads as 1.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end value is an offset added to the start value.
    TweenPtr SetRelative(bool relative = true);
    /// Turns the tween around: the target jumps to the given value now and tweens back to where it
    /// was. relative: that value is an offset from where it was.
    TweenPtr From(bool relative = false);
    /// true runs the tween on unscaled time, so it ignores the time scale.
    TweenPtr SetUpdate(bool independentUpdate);
    /// false keeps a completed tween alive, to be restarted or rewound.
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr SetId(int id);
    TweenPtr SetId(std::string id);
    /// The object this tween animates, for TweenManager::Kill(target). Never dereferenced.
    TweenPtr SetTarget(const void* target);
    /// Asked before every read and write of the target; false ends the tween quietly.
    TweenPtr SetAlive(std::function<bool()> alive);

    TweenPtr OnStart(TweenCallback f);
    TweenPtr OnUpdate(TweenCallback f);
    TweenPtr OnStepComplete(TweenCallback f);
    TweenPtr OnComplete(TweenCallback f);
    TweenPtr OnKill(TweenCallback f);

    void Pause();
    void Play();
    /// Back to the start (the start values are written again) and playing.
    void Restart(bool includeDelay = true);
    /// Back to the start and paused.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end and completes; no effect with infinite loops. The tween's own callbacks
    /// run; in a sequence, the callbacks placed in it run only withCallbacks.
    void Complete(bool withCallbacks = false);
    /// Ends the tween; complete = true jumps to the end first, running OnComplete.
    void Kill(bool complete = false);

    /// True until the tween is killed.
    bool IsActive() const { return !_killed; }
    /// Active, not paused and not complete; a tween still in its delay is playing.
    bool IsPlaying() const { return !_killed && !_paused && !_complete; }
    bool IsComplete() const { return _complete; }
    /// Seconds after the delay; infinity with infinite loops.
    float Duration(bool includeLoops = true) const;
    /// Seconds played after the delay (within the current loop when includeLoops is false).
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return _completedLoops; }
    int Loops() const { return _loops; }
    float Delay() const { return _delay; }
    Ease GetEase() const { return _ease; }
    const void* Target() const { return _target; }
    bool InSequence() const { return _sequenced; }
    bool HasId(int id) const;
    bool HasId(std::string_view id) const;

protected:
    /// Which callbacks a move runs: none (rewinds), the tweens' own but not those placed in
    /// sequences (a jump to the end), or all (playing).
    enum class Notify { None, Jump, All };

    explicit Tween(float duration);

    /// Reads the start value at the first update after the delay; false when the target is gone.
    virtual bool Startup() = 0;
    /// Writes the state at `position` seconds into loop `loop`; the tween stood at prevLoop and
    /// prevPosition before, which a sequence needs to pass over what lies between. false when the
    /// target is gone.
    virtual bool ApplyRange(int prevLoop, float prevPosition, int loop, float position, Notify notify) = 0;
    virtual void DoFrom(bool relative) { (void)relative; }
    /// The tween just ended; silent ends run no callbacks.
    virtual void OnKilled(bool silent) { (void)silent; }

    /// Eased progress at `position` of loop `loop`, run backwards on the way back of a yoyo.
    float Progress(int loop, float position) const;
    bool Alive() const;
    bool Started() const { return _started; }
    static void Fire(const TweenCallback& f);
    /// Runs a read or write of the target; an exception means the target is gone.
    template <class F>
    static bool TargetCall(F&& f) {
        std::exception_ptr error = Capture(std::forward<F>(f));
        if (error) TargetFailed(error);
        return !error;
    }

    float _duration;
    Ease _ease = Ease::OutQuad;
    float _overshoot = 1.70158f;
    float _period = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _relative = false;

private:
    friend class TweenManager;
    friend class Sequence;

    void Advance(float dt);
    bool GotoTime(float time, Notify notify);
    bool GotoState(int completedLoops, float position, bool complete, Notify notify);
    void Die();
    void DoKill(bool silent = false);
    bool Controllable() const;
    static void TargetFailed(const std::exception_ptr& error);

    float _delay = 0;
    float _elapsedDelay = 0;
    bool _delayDone = false;
    int _completedLoops = 0;
    float _position = 0;
    bool _started = false;
    bool _complete = false;
    bool _paused = false;
    bool _killed = false;
    bool _autoKill = true;
    bool _unscaled = false;
    bool _sequenced = false;
    unsigned _generation = 0;   // bumped by every jump, so a callback that jumps stops the old one
    std::variant<std::monostate, int, std::string> _id;
    const void* _target = nullptr;
    std::function<bool()> _alive;
    TweenCallback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
};

}  // namespace engine
