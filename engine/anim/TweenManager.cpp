/*
 * Keeps the running tweens in one shared State and advances them in Update, which marks the state
 * as updating for as long as tween code runs. While that mark is set, Add fills a second list and
 * Clear leaves both lists in place, so the list being walked keeps its size. Update afterwards
 * drops ended tweens and takes in the new ones. The calls by key work on a snapshot from Matching
 * instead of the lists themselves.
 */
#include "engine/anim/TweenManager.h"
#include <algorithm>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"

namespace engine {
namespace {

struct State {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> pending;   // made during an update
    bool updating = false;
};

// Built on first use, so a tween made during another file's static initialisation still finds a
// constructed state.
State& S() {
    static State s;
    return s;
}

// Before the world goes, so on-kill callbacks still find their targets.
const ResetEntry reset{"anim.tweens", ResetPhase::Scene, [] { TweenManager::Clear(); }};

}  // namespace

// A target decides alone; the id is looked at only when target is null. A key made from a null
// pointer has neither, so it matches nothing.
bool TweenKey::Matches(const Tween& t) const {
    if (target) return t.Target() == target;
    if (auto* i = std::get_if<int>(&id)) return t.HasId(*i);
    if (auto* s = std::get_if<std::string>(&id)) return t.HasId(*s);
    return false;
}

// The live top-level tweens a key names, copied first: acting on one may add or end others.
static std::vector<TweenPtr> Matching(const TweenKey* key) {
    std::vector<TweenPtr> out;
    // Pending is searched too, so a tween made earlier in the same update can already be killed or
    // paused by key.
    for (auto* list : {&S().active, &S().pending})
        for (const TweenPtr& t : *list)
            if (t->IsActive() && !t->InSequence() && (!key || key->Matches(*t))) out.push_back(t);
    return out;
}

void TweenManager::Add(TweenPtr tween) {
    if (!tween) return;
    State& s = S();
    (s.updating ? s.pending : s.active).push_back(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    State& s = S();
    if (s.updating) {
        Log::Warning("TweenManager::Update called from inside a tween update; ignored");
        return;
    }
    s.updating = true;
    // Nothing resizes active during the loop, so this count and the index stay valid even when
    // callbacks add tweens or call Clear.
    size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenPtr t = s.active[i];   // holds it while its callbacks run
        // A callback of an earlier tween may have killed this one or put it into a sequence since
        // the update began.
        if (t->_killed || t->_sequenced) continue;
        t->Advance(t->_unscaled ? unscaledDt : scaledDt);
    }
    s.updating = false;
    auto gone = [](const TweenPtr& t) { return t->_killed || t->_sequenced; };
    std::erase_if(s.active, gone);
    // Appending after the erase keeps creation order. A tween both made and killed within this
    // update is dropped here without being advanced.
    for (TweenPtr& t : s.pending)
        if (!gone(t)) s.active.push_back(std::move(t));
    s.pending.clear();
}

// The count is of tweens matched beforehand, so it includes one that another's callback ended
// first.
int TweenManager::Kill(TweenKey key, bool complete) {
    auto list = Matching(&key);
    for (auto& t : list) t->Kill(complete);
    return static_cast<int>(list.size());
}

int TweenManager::KillAll(bool complete) {
    auto list = Matching(nullptr);
    for (auto& t : list) t->Kill(complete);
    return static_cast<int>(list.size());
}

int TweenManager::Complete(TweenKey key, bool withCallbacks) {
    auto list = Matching(&key);
    for (auto& t : list) t->Complete(withCallbacks);
    return static_cast<int>(list.size());
}

int TweenManager::Pause(TweenKey key) {
    auto list = Matching(&key);
    for (auto& t : list) t->Pause();
    return static_cast<int>(list.size());
}

int TweenManager::Play(TweenKey key) {
    auto list = Matching(&key);
    for (auto& t : list) t->Play();
    return static_cast<int>(list.size());
}

// A paused tween counts as tweening unless alsoCheckPlaying is set.
bool TweenManager::IsTweening(TweenKey key, bool alsoCheckPlaying) {
    for (auto& t : Matching(&key))
        if (!alsoCheckPlaying || t->IsPlaying()) return true;
    return false;
}

int TweenManager::ActiveCount() { return static_cast<int>(Matching(nullptr).size()); }

void TweenManager::Clear() {
    State& s = S();
    for (auto* list : {&s.active, &s.pending})
        for (TweenPtr& t : *list) t->DoKill(true);
    // Emptying active here would leave Update's loop indexing past its end. Tweens added later in
    // that same update are not marked killed, so they survive the clear.
    if (s.updating) return;   // the running update drops them when it ends
    s.active.clear();
    s.pending.clear();
}

}  // namespace engine
