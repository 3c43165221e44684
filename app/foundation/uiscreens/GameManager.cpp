/*
 * Mirrors the controllers' screen changes and marks in the preferences whether a run is going.
 * Creation settles the mark and the instance, enabling subscribes to the static menu events, and
 * disabling drops those subscriptions. The events come from every controller, so the last one to
 * switch sets the stored types.
 */
#include "app/foundation/uiscreens/GameManager.h"
#include "app/foundation/uiscreens/MainMenuScreen.h"
#include "app/foundation/uiscreens/UIController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace AppShell {

namespace {
constexpr const char* FirstTimeKey = "FirstTime";
}  // namespace

void GameManager::OnCreated() {
    if (!engine::Prefs::HasKey(FirstTimeKey)) engine::Prefs::SetInt(FirstTimeKey, 0);
    // With 0 stored, the counter goes from 0 to 1 and 1 is saved. A 1 left by a run that never
    // reached OnAppQuit skips this, and the counter stays 0.
    if (engine::Prefs::GetInt(FirstTimeKey) <= 0) {
        _counter = _counter + 1;
        engine::Prefs::SetInt(FirstTimeKey, _counter);
    }
    if (!Instance) Instance = this;
    else engine::Destroy(this);
}

void GameManager::OnEnabled() {
    engine::Ref<GameManager> self(this);
    _subscriptions.push_back(UIController::CurrentScreenEvent.Add([self](UIScreenType t) {
        if (self) self->SetCurrentScreen(t);
    }));
    _subscriptions.push_back(UIController::PreviouScreenEvent.Add([self](UIScreenType t) {
        if (self) self->SetPreviousScreen(t);
    }));
    _subscriptions.push_back(MainMenuScreen::PlayBackgroundMusic.Add([self] {
        if (self) self->PlayMusic();
    }));
}

void GameManager::OnDisabled() {
    for (engine::Subscription& s : _subscriptions) s.Remove();
    _subscriptions.clear();
}

void GameManager::OnAppQuit() {
    engine::Log::Info("Application quite");
    engine::Prefs::SetInt(FirstTimeKey, 0);
}

}  // namespace AppShell
