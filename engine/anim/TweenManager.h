// The one list of running tweens, updated once a frame by the frame loop after routines.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include "engine/anim/Tween.h"

namespace engine {

/// Which tweens a TweenManager call means: those given this target with SetTarget, or this id.
struct TweenKey {
    TweenKey(const void* target_) : target(target_) {}
    TweenKey(int id_) : id(id_) {}
    TweenKey(std::string_view id_) : id(std::string(id_)) {}
    TweenKey(const std::string& id_) : id(id_) {}
    TweenKey(const char* id_) { if (id_) id = std::string(id_); }
    bool Matches(const Tween& t) const;

    const void* target = nullptr;
    std::variant<std::monostate, int, std::string> id;
};

/// Main thread only. Calls by key act on tweens the manager runs itself, not on tweens inside a
/// sequence; give the sequence the target or id to reach them. They return how many they touched.
class TweenManager {
public:
    /// Takes a new tween; the helpers that make tweens call it.
    static void Add(TweenPtr tween);
    /// Advances every tween, in creation order, by scaled time (or unscaled for SetUpdate(true)).
    /// Tweens made during the update wait for the next one.
    static void Update(float scaledDt, float unscaledDt);

    static int Kill(TweenKey key, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(TweenKey key, bool withCallbacks = false);
    static int Pause(TweenKey key);
    static int Play(TweenKey key);
    /// Whether an active tween has this key; alsoCheckPlaying asks for one that is playing too.
    static bool IsTweening(TweenKey key, bool alsoCheckPlaying = false);
    /// Active tweens the manager runs (not counting those inside sequences).
    static int ActiveCount();
    /// Drops every tween without running any callback: for shutdown and for tests.
    static void Clear();
};

}  // namespace engine
