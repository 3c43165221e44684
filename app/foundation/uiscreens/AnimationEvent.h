// app/foundation/uiscreens/AnimationEvent.h
#pragma once
#include "app/foundation/uiscreens/UIScreen.h"

namespace AppShell {

/// Relays the menu's animations to its screens: a clip's event calls OnLoadingAnimComplete or
/// OnPlayAnimCompleted. While enabled it also answers the play button's click at once, in the
/// same frame, so a play button whose clip should be seen carries a disabled one for its clip to
/// call.
class AnimationEvent : public UIScreen {
public:
    static inline engine::Event<> loadingAnimCompleted;
    static inline engine::Event<> playButtonAnimCompleted;

    AnimationEvent() = default;

    void OnLoadingAnimComplete() { loadingAnimCompleted.Raise(); }
    void OnPlayAnimCompleted() { playButtonAnimCompleted.Raise(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Fresh<engine::Subscription> _playClicked;
};

}  // namespace AppShell
