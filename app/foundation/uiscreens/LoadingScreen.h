// app/foundation/uiscreens/LoadingScreen.h
#pragma once
#include "app/foundation/uiscreens/UIScreen.h"

namespace AppShell {

/// The menu's loading screen: when the loading animation reports its end, the main menu opens.
class LoadingScreen : public UIScreen {
public:
    LoadingScreen() = default;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void PlaySound() {}

    engine::Fresh<engine::Subscription> _loadingDone;
};

}  // namespace AppShell
