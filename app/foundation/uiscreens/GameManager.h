// app/foundation/uiscreens/GameManager.h
#pragma once
#include <string>
#include <vector>
#include "app/foundation/uiscreens/UIScreenType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace AppShell {

/// The menu framework's manager: follows the controller's current and previous screen types and
/// keeps "FirstTime", 1 while a run is going and 0 after a clean quit. The first manager created
/// is the instance; a later one removes itself (its object stays).
class GameManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> Instance;

    // from the scene content; read by no operation
    std::string _startUpSceneName;

    GameManager() = default;

    UIScreenType currScreenType() const { return _currScreenType; }
    UIScreenType prevScreenType() const { return _prevScreenType; }
    int counter() const { return _counter; }

    void SetCurrentScreen(UIScreenType type) { _currScreenType = type; }
    void SetPreviousScreen(UIScreenType type) { _prevScreenType = type; }
    void LoadNextScene(int /*index*/) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAppQuit() override;

private:
    void PlayMusic() {}

    engine::Fresh<UIScreenType> _currScreenType{UIScreenType::None};
    engine::Fresh<UIScreenType> _prevScreenType{UIScreenType::None};
    engine::Fresh<int> _counter{0};
    engine::Fresh<std::vector<engine::Subscription>> _subscriptions;
};

}  // namespace AppShell
