// app/screens/SplashScreenHandler.cpp
#include "app/screens/SplashScreenHandler.h"
#include "app/framework/Log.h"
#include "app/framework/PlayerPrefsHandler.h"
#include "app/framework/PluginManager.h"
#include "app/screens/VideoPlayerHandler.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

namespace AppShell {

using VazeDuzOzadiv::PluginManager;

namespace {
constexpr int PromoDays = 7;
constexpr float SkipDelaySeconds = 5;

// Midnight of the current local day, so the promo rule compares whole days: launches at 08:00 and
// 23:50 on the same day give the same value.
engine::LocalDateTime Today() {
    engine::LocalDateTime now = engine::Clock::Now();
    now.hour = now.minute = now.second = 0;
    return engine::Clock::FromLocalSeconds(engine::Clock::ToLocalSeconds(now));
}

// Counts a day as 86400 seconds, so 7 days add 604800. Widening days first keeps the product out
// of int range limits.
engine::LocalDateTime AddDays(const engine::LocalDateTime& date, int days) {
    return engine::Clock::FromLocalSeconds(engine::Clock::ToLocalSeconds(date) + int64_t(days) * 86400);
}

// Month and day are padded to two digits, 3 becoming "03". The time is fixed text, as these dates
// stand for midnight.
std::string DateText(const engine::LocalDateTime& d) {
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return engine::Str(two(d.month), "/", two(d.day), "/", d.year, " 00:00:00");
}

// The music is loaded by name through the labels, which take a few frames to resolve.
bool AudioLabelsResolved() {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm || !pm->assetHandler()) return true;  // nothing to wait for
    return pm->assetHandler()->locationsByType().count("AudioClip") > 0;
}
}  // namespace

void SplashScreenHandler::OnFirstFrame() {
    VazeDuzOzadiv::PlayerPrefsHandler::IncrementAppLaunchCounter();
    if (runWeeklyPromoRule) CheckPromoDate();
}

// May run twice on purpose. When the promo is due, the first call plays it and the second goes
// home; otherwise the first call goes home. After that _leaving turns further calls away.
void SplashScreenHandler::OnPlayBackComplete() {
    if (_leaving) return;  // the end and the skip button may both fire
    PluginManager* pm = PluginManager::Instance.get();
    if (!_canShowPromo || _showedPromo) {
        _leaving = true;
        if (vidSrc) vidSrc->SetActive(false);
        if (pm) pm->SwitchScene(HomeScene, true, 0.5f);
    } else {
        engine::VideoPlayer* player = entity()->GetComponent<engine::VideoPlayer>();
        // Set before the clip starts, so the next call, from its end or from the skip button,
        // takes the branch that leaves.
        _showedPromo = true;
        if (player) {
            player->SetUrl(VideoPlayerHandler::ContentPath(promoClip));
            player->Play();
        }
        StartRoutine(ShowSkipDelayed());
    }
    // Reached on both paths. During the promo the button is hidden only until ShowSkipDelayed
    // brings it back after 5 s.
    if (skipButt) skipButt->SetActive(false);
    if (pm) pm->ChangeBgSound(MainBgMusic);
}

void SplashScreenHandler::OnVideoFailed() { StartRoutine(CompleteWhenLabelsResolved()); }

engine::Routine SplashScreenHandler::CompleteWhenLabelsResolved() {
    // Unscaled time, so the deadline still arrives if the game's time scale is slowed or stopped.
    const double until = engine::Time::unscaledTimeD + LabelWaitSeconds;
    co_await engine::Until([until] { return AudioLabelsResolved() || engine::Time::unscaledTimeD >= until; });
    OnPlayBackComplete();
}

void SplashScreenHandler::CheckPromoDate() {
    _data = DateAndTimeManager::LoadDateData();
    if (!_data) {
        _canShowPromo = true;
        // SavePromoDate writes through _data, so an empty record has to exist before it is called.
        _data = DateAndTimeManager::DateSave{};
        SavePromoDate();
        return;
    }
    const engine::LocalDateTime today = Today();
    // Saved on day 10, the next date is day 17: day 16 shows nothing, day 17 does. After a long
    // gap, a launch on day 30 shows it once and sets day 37, counting from the launch and not from
    // the missed date.
    if (engine::Clock::ToLocalSeconds(today) >= engine::Clock::ToLocalSeconds(_data->NextShowDate)) {
        _canShowPromo = true;
        SavePromoDate();
        engine::Log::Info("Showing weekly promo");
    } else {
        engine::Log::Info(engine::Str("CURRENT DATE: ", DateText(_data->CurtDate)));
        engine::Log::Info(engine::Str("Next DATE: ", DateText(_data->NextShowDate)));
    }
}

void SplashScreenHandler::SavePromoDate() {
    _data->CurtDate = Today();
    _data->NextShowDate = AddDays(_data->CurtDate, PromoDays);
    engine::Log::Info(engine::Str("CURRENT DATE: ", DateText(_data->CurtDate)));
    engine::Log::Info(engine::Str("Next DATE: ", DateText(_data->NextShowDate)));
    DateAndTimeManager::SaveDateData(*_data);
}

engine::Routine SplashScreenHandler::ShowSkipDelayed() {
    co_await engine::Wait(SkipDelaySeconds);
    // The button may have gone during the wait.
    if (!skipButt) co_return;
    skipButt->SetActive(true);
    PunchScale();
}

// Repeats itself through the completion callbacks: scale to scaleAmount, back to 1, then start
// again. Each leg takes skipBlobSpeed. The loop ends when the button or this handler is gone,
// which the Ref lets each callback notice.
void SplashScreenHandler::PunchScale() {
    if (!skipButt) return;
    engine::Transform* t = skipButt->transform();
    engine::Ref<SplashScreenHandler> self(this);
    engine::Tweens::Scale(t, engine::Vector3(scaleAmount, scaleAmount, scaleAmount), skipBlobSpeed)
        ->OnComplete([self, t] {
            if (!self) return;
            engine::Tweens::Scale(t, engine::Vector3(1, 1, 1), self->skipBlobSpeed)->OnComplete([self] {
                if (self) self->PunchScale();
            });
        });
}

}  // namespace AppShell
