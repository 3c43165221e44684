// toolkit/inputs/MobileInputs.cpp
#include "toolkit/inputs/MobileInputs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tervane::Inputs::Mobile {
namespace {
constexpr const char* NoManager = "Can not find MobileInputManager class!";
}

void MobileInputs::OnFirstFrame() {
    // Set even when the search below fails: a later OnEnabled then calls Bind, which returns at
    // once on the empty _manager.
    _looked = true;
    _manager = engine::FindFirst<MobileInputManager>();
    if (!_manager) {
        engine::Log::Error(NoManager);
        return;
    }
    Bind();
}

// Before the first frame there is nothing to bind back: the first frame binds.
void MobileInputs::OnEnabled() {
    if (_looked) Bind();
}

// Destroying a listener disables it first, so this covers both.
void MobileInputs::OnDisabled() { Unbind(); }

// Reached from the first frame and from every later enabling; a filled list marks the handlers as
// attached, so a second call cannot add them twice and double the events.
void MobileInputs::Bind() {
    MobileInputManager* m = _manager.get();
    if (!m || !_bindings.empty()) return;
    // Each lambda holds a raw this, so its subscription is kept for Unbind to remove before the
    // listener goes away.
    _bindings.push_back(m->HasTapped.Add([this](TouchData t) { OnTapped(t); }));
    _bindings.push_back(m->HasMoved.Add([this](TouchData t) { OnTapMove(t); }));
    _bindings.push_back(m->HasHeld.Add([this](TouchData t) { OnTapStay(t); }));
    _bindings.push_back(m->HasEnded.Add([this](TouchData t) { OnTapEnd(t); }));
    _bindings.push_back(m->PinchStarted.Add([this](PinchData p) { OnPinchBegin(p); }));
    _bindings.push_back(m->HasPinched.Add([this](PinchData p) { OnPinchMove(p); }));
    _bindings.push_back(m->PinchEnded.Add([this](PinchData p) { OnPinchEnd(p); }));
}

void MobileInputs::Unbind() {
    for (engine::Subscription& s : _bindings) s.Remove();
    // Emptying the list lets the next Bind attach again.
    _bindings.clear();
}

}  // namespace Tervane::Inputs::Mobile
