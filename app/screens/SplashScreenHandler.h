// app/screens/SplashScreenHandler.h
#pragma once
#include <optional>
#include <string>
#include "app/screens/DateAndTimeManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace AppShell {

/// The first scene's flow: counts the launch, and when the splash video ends (or fails) goes to
/// the home screen and changes the music to the main theme. Carries the weekly promo rule, which
/// runs only when the scene content asks for it.
class SplashScreenHandler : public engine::Behaviour {
public:
    static constexpr const char* MainBgMusic = "ZorbelColoringBgMusic.mp3";
    static constexpr const char* HomeScene = "Scene1_HomeScreen";
    /// How long a failed video waits at most for the asset labels before going home anyway.
    static constexpr float LabelWaitSeconds = 5.0f;

    // from the scene content
    std::string promoClip;
    engine::Ref<engine::Entity> vidSrc;
    engine::Ref<engine::Entity> skipButt;
    float skipBlobSpeed = 3;
    float scaleAmount = 0.75f;
    /// Runs CheckPromoDate on the first frame; off in the shipped splash.
    bool runWeeklyPromoRule = false;

    SplashScreenHandler() = default;

    /// Bound to the end of the splash video and to the skip button.
    void OnPlayBackComplete();
    /// Bound to a video that cannot play: counts as its end once the labels are resolved (the
    /// music is loaded by name), so the app always reaches home with its music.
    void OnVideoFailed();

    /// The weekly promo rule; see runWeeklyPromoRule.
    void CheckPromoDate();

    bool showedPromo() const { return _showedPromo; }
    bool canShowPromo() const { return _canShowPromo; }
    const std::optional<DateAndTimeManager::DateSave>& data() const { return _data; }

protected:
    void OnFirstFrame() override;

private:
    void SavePromoDate();
    engine::Routine ShowSkipDelayed();
    void PunchScale();
    engine::Routine CompleteWhenLabelsResolved();

    engine::Fresh<bool> _showedPromo{false};
    engine::Fresh<bool> _canShowPromo{false};
    engine::Fresh<bool> _leaving{false};
    engine::Fresh<std::optional<DateAndTimeManager::DateSave>> _data;
};

}  // namespace AppShell
