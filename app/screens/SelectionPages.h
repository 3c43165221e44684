// app/screens/SelectionPages.h
// What the category selection screens share, written once: their page counts, what they take
// when created, the centred tab's marks, the tab view's panels, the shipped defaults fetched in
// one request, the tapped page's shadow fade, the row's scroll back to its
// start, and the switch a page tap asks for.
#pragma once
#include <map>
#include <span>
#include <string>
#include <vector>
#include "app/screens/ButtonHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/ScrollRect.h"

namespace AppShell::SelectionPages {

/// A category and how many pages it shows.
template <class Category>
struct CategoryCount {
    Category category{};
    int items = 0;
};

/// The pages of category in counts; 0 for one that is not listed.
template <class Category>
int ItemCount(std::span<const CategoryCount<Category>> counts, Category category) {
    for (const CategoryCount<Category>& c : counts)
        if (c.category == category) return c.items;
    return 0;
}

/// What a selection screen takes when it is created: its own image, the background that follows
/// the centred tab; every listed category's page count; the scene it is in.
template <class Category>
void TakeScreen(engine::Entity& screen, std::span<const CategoryCount<Category>> counts,
                engine::Ref<engine::Image>& background, std::map<Category, int>& objectCount, std::string& scene) {
    background = screen.GetComponent<engine::Image>();
    objectCount.clear();
    for (const CategoryCount<Category>& c : counts) objectCount[c.category] = c.items;
    scene = engine::SceneManager::GetActiveScene().name();
}

/// Marks the centred tab (its shadow, its picture's bounce, and its pointer where the tab has one)
/// and unmarks the others; the background takes shade over seconds.
template <class Tab>
void MarkCentredTab(const std::vector<engine::Ref<Tab>>& tabs, const Tab* centred, engine::Image* background,
                    engine::Color shade, float seconds) {
    for (const engine::Ref<Tab>& t : tabs) {
        if (!t) continue;
        const bool selected = t.get() == centred;
        if constexpr (requires { t->SetIndicatorEnabled(selected); }) t->SetIndicatorEnabled(selected);
        t->SetShadowToSelectedCat(selected);
        t->DoThumbnailAnim(selected);
    }
    if (background) engine::Tweens::ColorTo(background, shade, seconds);
}

/// The panels of the view: its content's active rect children, in order.
std::vector<engine::Entity*> Panels(const engine::PageScrollView* view);
/// The tab object of the centred panel; null when there is none.
template <class Tab>
Tab* CentredTab(const engine::PageScrollView* view) {
    if (!view) return nullptr;
    const int centred = view->currentPage();
    const std::vector<engine::Entity*> panels = Panels(view);
    if (centred < 0 || centred >= int(panels.size())) return nullptr;
    return panels[size_t(centred)]->GetComponent<Tab>();
}
/// Goes to the first panel whose object is tab; nothing when none is.
void ChangePanel(engine::PageScrollView* view, engine::Entity* tab);

/// Asks for every missing default ("<key>.png") in one request and stores each loaded sprite
/// under its key (the name without ".png") in *out, which is replaced on success. The ending
/// stays in the request so "Mermaid_1.png" does not also fetch Mermaid_10; an address that ends
/// in the same text is fetched too, and the exact name match picks the right sprite. A key with
/// no sprite logs "Missing sprite: <key>"; a failed request logs and leaves *out as it was.
engine::Routine LoadDefaults(std::vector<std::string> missing, std::map<std::string, engine::SpritePtr>* out);
/// The matching half of LoadDefaults, for a screen that asks for its defaults itself: each file's
/// sprite from loaded, stored under its key in out; a key with no sprite logs "Missing sprite".
void KeepLoaded(const std::vector<std::string>& files, const std::vector<engine::SpritePtr>& loaded,
                std::map<std::string, engine::SpritePtr>& out);

/// Shows the first count items and hides the rest.
template <class Item>
void ShowCount(const std::vector<engine::Ref<Item>>& items, int count) {
    for (size_t b = 0; b < items.size(); ++b)
        if (Item* item = items[b].get()) item->entity()->SetActive(int(b) < count);
}

/// What page b (from 0) shows: its saved thumbnail when there is one, else the shipped default
/// under defaultKey, else the placeholder. A page with neither keeps its place and its tap.
engine::SpritePtr PageSprite(const std::vector<engine::SpritePtr>* saved, int b,
                             const std::map<std::string, engine::SpritePtr>& defaults, const std::string& defaultKey,
                             const engine::SpritePtr& placeholder);

/// Takes a page tap unless one is already under way: sets *switching, blocks touch (the wait
/// before the switch would leave the screen touchable, and a second page or back would start a
/// second switch over the first) and plays the clip (the common button click when there is none).
/// False when the tap is not taken.
bool BeginTap(engine::Fresh<bool>* switching, const std::shared_ptr<engine::AudioClip>& clip);
/// The tapped page's answer: its thumbnail punched by punch, its shadow lit.
void AnimateTap(ButtonHandler& item, float punch);
/// BeginTap, then AnimateTap. The page, or null when the tap is not taken.
ButtonHandler* TakeTap(ButtonHandler* item, engine::Fresh<bool>* switching, const std::shared_ptr<engine::AudioClip>& clip,
                       float punch);

/// The tapped page's shadow from its colour to white over 0.5 s, one step a frame.
engine::Routine ShadowFadeOut(engine::Ref<ButtonHandler> item);

/// The row from where it stands back to its start over as many seconds as its position (at
/// most 1), in-out cubic; replaces the row's previous tween.
void ScrollRowBack(engine::ScrollRect* row, engine::Fresh<engine::TweenPtr>& tween);
/// The row's width follows the items just shown: laid out again and put at position.
void PlaceRow(engine::ScrollRect* row, float position);
/// The row once a tab is centred: on the first, where it was left (lastPosition), so a screen
/// comes back where the child was; on every later one, back to its start.
void SettleRow(engine::ScrollRect* row, engine::Fresh<bool>& firstTime, float lastPosition,
               engine::Fresh<engine::TweenPtr>& tween);

/// The switch a page tap asks for, once the tap has blocked touch and set *switching. A scene the
/// app does not know is refused on the spot: touch comes back and *switching clears at once.
/// Otherwise *switching clears when the switch is over, or when a failed load gives touch back.
engine::Routine OpenScene(std::string scene, engine::Fresh<bool>* switching);

}  // namespace AppShell::SelectionPages
