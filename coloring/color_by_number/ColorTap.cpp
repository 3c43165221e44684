/*
 * Answers a click on a part by comparing its number with the one the host holds, and on a match
 * marks the part colored, starts the fade and announces it through static events. The static
 * helpers work on a whole picture for the host: GetMatchingList fills the lists and sets the
 * starting alphas, and EnableUncoloredParts later uses that list to switch colliders on.
 * RestoreColored brings a part to the same end state from a record, without fade or events.
 */
#include "coloring/color_by_number/ColorTap.h"

#include <algorithm>
#include <cctype>
#include "app/framework/PluginManager.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTapHost.h"
#include "coloring/color_by_number/TapPaintable.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/storage/Prefs.h"

namespace _Wombrel::ColorByNumber::Scripts {

using VazeDuzOzadiv::PluginManager;

namespace {

void SetAlpha(engine::Entity& e, float a) {
    if (auto* r = e.GetComponent<engine::SpriteRenderer>()) r->color.a = a;
}

void HideLabel(engine::Transform* part) {
    if (part->childCount() > 0) part->GetChild(0)->entity()->SetActive(false);
}

}  // namespace

engine::Color ColorTap::StringToColor(const std::string& hex) {
    // Checked first because std::stoi throws on text without a leading number. The unsigned char
    // parameter matters too: isxdigit is undefined for negative char values.
    if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return {0, 0, 0, 1};
    // "FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0/255 = 0.
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(2), channel(4), 1};
}

void ColorTap::OnFirstFrame() {
    IsStatic(true);
    activityStyle = dynamic_cast<engine::Behaviour*>(ColorTapHost::Find(*this));
    // Left solid, not made a trigger: nothing answers a part's contacts, and every enabled trigger
    // is tested against every other collider each physics step, outline against outline, which
    // for a picture's overlapping parts costs far more than the frame.
    _currentCollider = GetComponent<engine::PolygonCollider2D>();
    if (!tapPaintable) tapPaintable = GetComponent<TapPaintable>();
    if (isPensil) IsStatic(false);
    _click = OnClick.Add([this](engine::Entity* tapped) { OnTapped(tapped); });
}

void ColorTap::OnTapped(engine::Entity*) {
    ColorTapHost* host = ColorTapHost::Find(*this);
    const ColorNames picked = host ? host->SelectedColorName() : ColorNames::None;
    // Equality alone is not enough: with no pencil picked, or no host, picked is None and would
    // match a part that carries None.
    if (picked != colorNames || colorNames == ColorNames::None) {
        if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::Error);
        return;
    }
    // A press that was pending when the part got colored must not count it twice.
    if (isColored) return;
    HideLabel(transform());
    StartRoutine(FadeIn());
    isColored = true;
    if (tapPaintable) tapPaintable->apply = true;
    if (_currentCollider) _currentCollider->SetEnabled(false);
    if (host) {
        // Raised before the events below, so a listener that reads the host's counter finds this
        // part included.
        host->SetCounter(host->Counter() + 1);
        engine::Log::Info(engine::Str("activity counter ", host->Counter()));
    }
    paletteCounter.Raise(colorNames);
    coloredPartName.Raise(entity()->name());
    if (host) host->PlayColorTap();
    if (engine::Prefs::GetInt(TutorialKey, 0) == 0) {
        engine::Prefs::SetInt(TutorialKey, 1);
        engine::Prefs::Save();
    }
}

engine::Routine ColorTap::FadeIn() {
    engine::Ref<engine::SpriteRenderer> renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) co_return;
    const engine::Color c = renderer->color;
    // Without this branch a fadeTime of 0 would skip the loop and leave the part at its old alpha.
    if (fadeTime <= 0) {
        renderer->color = {c.r, c.g, c.b, 1};
        co_return;
    }
    float elapsed = 0;
    while (elapsed < fadeTime) {
        co_await engine::NextFrame();
        // The part can be destroyed during the wait, so the reference is tested again after each
        // frame.
        if (!renderer) co_return;
        elapsed += engine::Time::deltaTime;
        // With fadeTime 1 and frames of 0.4 s the alpha goes 0.4, 0.8, then 1.2 clamped to 1, so
        // the last step lands on full alpha.
        renderer->color = {c.r, c.g, c.b, std::clamp(elapsed / fadeTime, 0.0f, 1.0f)};
    }
}

void ColorTap::RestoreColored() {
    isColored = true;
    if (tapPaintable) tapPaintable->apply = true;
    // Looked up here rather than through _currentCollider, which is filled only in OnFirstFrame.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    HideLabel(transform());
    SetAlpha(*entity(), 1);
}

int ColorTap::GetMatchingList(engine::Entity& root, std::vector<engine::Ref<engine::Entity>>& match2,
                              std::vector<engine::Ref<ColorPaletteTap>>& pensils) {
    int listed = 0;
    for (ColorTap* part : root.GetComponentsInChildren<ColorTap>(false)) {
        if (part->isPensil) continue;
        // Colored parts are listed and counted too, because the screen's counter starts from the
        // restored parts and must be able to reach this total.
        SetAlpha(*part->entity(), part->isColored ? 1.0f : 0.0f);
        match2.emplace_back(part->entity());
        ++listed;
    }
    for (ColorPaletteTap* pencil : root.GetComponentsInChildren<ColorPaletteTap>(false)) pensils.emplace_back(pencil);
    return listed;
}

void ColorTap::EnableUncoloredParts(const std::vector<engine::Ref<engine::Entity>>& match2) {
    for (const auto& e : match2) {
        if (!e) continue;
        auto* part = e->GetComponent<ColorTap>();
        // A colored part had its collider switched off when it was colored; enabling it again
        // would let it take taps once more.
        if (part && part->isColored) continue;
        if (auto* collider = e->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    }
}

}  // namespace _Wombrel::ColorByNumber::Scripts
