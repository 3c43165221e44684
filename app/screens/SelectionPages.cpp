// app/screens/SelectionPages.cpp
#include "app/screens/SelectionPages.h"
#include <algorithm>
#include "app/framework/Log.h"
#include "app/framework/PluginManager.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"

namespace AppShell::SelectionPages {

using VazeDuzOzadiv::Log;
using VazeDuzOzadiv::PluginManager;

namespace {
constexpr float ShadowFadeSeconds = 0.5f;
constexpr float SwitchSeconds = 0.5f;
constexpr float TapPunchSeconds = 0.2f;
}  // namespace

// A panel's place in this list is its page number: ChangePanel passes it to GoToPage and
// CentredTab looks it up with currentPage. Inactive children must therefore be skipped in both
// directions. With children A, hidden B and C, C is page 1, not 2.
std::vector<engine::Entity*> Panels(const engine::PageScrollView* view) {
    std::vector<engine::Entity*> out;
    if (!view || !view->content) return out;
    for (engine::Transform* t : view->content->children())
        if (t->entity()->activeSelf() && dynamic_cast<engine::RectTransform*>(t)) out.push_back(t->entity());
    return out;
}

void ChangePanel(engine::PageScrollView* view, engine::Entity* tab) {
    if (!view || !tab) return;
    const std::vector<engine::Entity*> panels = Panels(view);
    const auto it = std::find(panels.begin(), panels.end(), tab);
    if (it != panels.end()) view->GoToPage(int(it - panels.begin()));
}

// The names are taken by value, so the routine keeps its own copy while it waits. The map is held
// only by pointer and must stay alive until the routine ends.
engine::Routine LoadDefaults(std::vector<std::string> missing, std::map<std::string, engine::SpritePtr>* out) {
    PluginManager* pm = PluginManager::Instance.get();
    // Without a plugin manager the handle is a default one, and the validity check below keeps it
    // from being awaited.
    auto handle = pm ? pm->LoadAssets<engine::Sprite>(missing) : engine::AssetHandle<std::vector<engine::SpritePtr>>();
    if (handle.IsValid()) co_await handle.operation();
    if (handle.Status() != engine::AsyncStatus::Succeeded) {
        Log::PrintError("Failed to load the default category images");
        co_return;
    }
    out->clear();
    KeepLoaded(missing, handle.Result(), *out);
}

void KeepLoaded(const std::vector<std::string>& files, const std::vector<engine::SpritePtr>& loaded,
                std::map<std::string, engine::SpritePtr>& out) {
    for (const std::string& file : files) {
        // Expects a four-character extension: "cat_1.png" has 9 characters, so the first 5 are
        // kept and the key is "cat_1".
        const std::string key = file.substr(0, file.size() - 4);  // without ".png"
        // Matched by name, never by position, because the result may hold more sprites than were
        // asked for. Null entries are passed over, so no null sprite is stored in the map.
        auto it = std::find_if(loaded.begin(), loaded.end(), [&](const engine::SpritePtr& s) { return s && s->name == key; });
        if (it == loaded.end()) {
            Log::PrintError("Missing sprite: " + key);
            continue;
        }
        out[key] = *it;
    }
}

engine::SpritePtr PageSprite(const std::vector<engine::SpritePtr>* saved, int b,
                             const std::map<std::string, engine::SpritePtr>& defaults, const std::string& defaultKey,
                             const engine::SpritePtr& placeholder) {
    // With 3 saved thumbnails, b = 2 can use the last one, while b = 3 or b = -1 falls through to
    // the default. An empty slot inside the range falls through too.
    if (saved && b >= 0 && size_t(b) < saved->size() && (*saved)[size_t(b)]) return (*saved)[size_t(b)];
    const auto def = defaults.find(defaultKey);
    return def != defaults.end() ? def->second : placeholder;
}

// The flag must not be null. It is set even when there is no plugin manager, and the tap still
// counts as taken; OpenScene clears the flag again in that case.
bool BeginTap(engine::Fresh<bool>* switching, const std::shared_ptr<engine::AudioClip>& clip) {
    if (*switching) return false;
    *switching = true;
    if (PluginManager* pm = PluginManager::Instance.get()) {
        pm->BlockTouch(true);
        if (clip) pm->PlaySound(clip);
        else pm->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    }
    return true;
}

void AnimateTap(ButtonHandler& item, float punch) {
    if (engine::Image* thumb = item.Thumbnail())
        engine::Tweens::PunchScale(thumb->transform(), engine::Vector3(punch, punch, punch), TapPunchSeconds, 1, 1);
    if (item.Shadow()) item.Shadow()->SetEnabled(true);
}

ButtonHandler* TakeTap(ButtonHandler* item, engine::Fresh<bool>* switching, const std::shared_ptr<engine::AudioClip>& clip,
                       float punch) {
    // The null test comes first: a missing page must not set the flag or block touch, since the
    // caller gets null and has no switch to start that would release them.
    if (!item || !BeginTap(switching, clip)) return nullptr;
    AnimateTap(*item, punch);
    return item;
}

// Holds a Ref and tests it again after each frame, because the page or its shadow can go away
// while the routine is suspended.
engine::Routine ShadowFadeOut(engine::Ref<ButtonHandler> item) {
    if (!item || !item->Shadow()) co_return;
    const engine::Color start = item->Shadow()->effectColor;
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime;
        if (!item || !item->Shadow()) co_return;
        // Blends from the starting colour, not the current one, so the fade is linear: 0.25 s
        // gives the halfway colour. A long frame that brings t to 0.6 is clamped to 1, so the last
        // step lands exactly on white.
        item->Shadow()->effectColor = engine::Color::Lerp(start, engine::Color::white(), engine::Mathf::Clamp01(t / ShadowFadeSeconds));
        co_await engine::NextFrame();
        if (t >= ShadowFadeSeconds) co_return;
    }
}

void PlaceRow(engine::ScrollRect* row, float position) {
    if (!row) return;
    // Layout comes before the position: a normalized position is relative to the content's width,
    // which is out of date until the newly shown items are laid out.
    if (row->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row->content.get());
    row->SetHorizontalNormalizedPosition(position);
}

void ScrollRowBack(engine::ScrollRect* row, engine::Fresh<engine::TweenPtr>& tween) {
    if (!row) return;
    if (row->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row->content.get());
    // The position doubles as the duration: a row at 0.4 takes 0.4 s, and one dragged past its end
    // to 1.3 is held to 1 s.
    const float p = row->horizontalNormalizedPosition();
    // The old tween is stopped first, or both would drive the same position.
    if (tween.value()) tween.value()->Kill();
    tween = engine::Tweens::HorizontalNormalizedPos(row, 0, engine::Mathf::Clamp(p, 0.0f, 1.0f))
                ->SetEase(engine::Ease::InOutCubic)
                ->OnComplete([] { Log::Print("Init animation complete."); });
}

engine::Routine OpenScene(std::string scene, engine::Fresh<bool>* switching) {
    PluginManager* pm = PluginManager::Instance.get();
    // A name the app does not know is refused on the spot, and nothing would give touch back.
    const bool known = engine::SceneManager::Exists(scene);
    if (pm) pm->SwitchScene(scene, true, SwitchSeconds);
    if (!pm || !known) {
        *switching = false;
        if (PluginManager::Instance) PluginManager::Instance->BlockTouch(false);
        co_return;
    }
    // A load that fails uncovers the screen again and frees touch; the screen is usable again.
    co_await engine::Until([] { return !PluginManager::Instance || !PluginManager::Instance->IsTouchEnabled(); });
    *switching = false;
}

void SettleRow(engine::ScrollRect* row, engine::Fresh<bool>& firstTime, float lastPosition,
               engine::Fresh<engine::TweenPtr>& tween) {
    // The flag is used up by the first call, which places the row at once and starts no tween.
    // With lastPosition 0.6 the row appears at 0.6; the next call scrolls it back to 0.
    if (firstTime) {
        firstTime = false;
        PlaceRow(row, lastPosition);
        return;
    }
    ScrollRowBack(row, tween);
}

}  // namespace AppShell::SelectionPages
