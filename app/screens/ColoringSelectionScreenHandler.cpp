// app/screens/ColoringSelectionScreenHandler.cpp
#include "app/screens/ColoringSelectionScreenHandler.h"
#include <algorithm>
#include <memory>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/Log.h"
#include "app/framework/PluginManager.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"

namespace AppShell {

using VazeDuzOzadiv::Log;
using VazeDuzOzadiv::PluginManager;

namespace {
constexpr float SwitchDelay = 0.22f;
constexpr float ShadowFadeSeconds = 0.5f;
constexpr float DetourSeconds = 0.25f;
constexpr float UnmuteAfterRevealSeconds = 1.0f;
constexpr float BackgroundTweenSeconds = 0.5f;
constexpr float TapPunch = -0.2f, TapPunchSeconds = 0.2f;

struct CategoryCount { Category category; int items; };
constexpr CategoryCount ItemCounts[] = {
    {Category::Accessories, 20}, {Category::Animals, 20}, {Category::BabyZorbel, 20}, {Category::Fairy, 20},
    {Category::Foods, 20}, {Category::GlitterZorbel, 20}, {Category::Mermaid, 24}, {Category::Nature, 25},
    {Category::Princess, 32}, {Category::Underwater, 20}, {Category::Zuzaviv, 20}, {Category::Fun, 51},
    {Category::Christmas, 10}, {Category::Recent, 20}, {Category::LTDAccessories, 6}, {Category::LTDBirds, 6},
    {Category::LTDFoods, 6}, {Category::LTDToys, 6}, {Category::LTDUnderwater, 5}, {Category::GlowAnimal, 20},
    {Category::GlowBeautyAccessories, 20}, {Category::GlowFairy, 20}, {Category::GlowFlower, 20},
    {Category::GlowFood, 20}, {Category::GlowHalloween, 20}, {Category::GlowUnderwater, 20},
    {Category::GlowZorbelPoses, 20}, {Category::GlowVehicles, 20}, {Category::GlowWinter, 20},
};

/// The panels of the view: its content's active rect children, in order.
std::vector<engine::Entity*> Panels(const engine::PageScrollView* view) {
    std::vector<engine::Entity*> out;
    if (!view || !view->content) return out;
    for (engine::Transform* t : view->content->children())
        if (t->entity()->activeSelf() && dynamic_cast<engine::RectTransform*>(t)) out.push_back(t->entity());
    return out;
}
}  // namespace

int ColoringSelectionScreenHandler::ItemCount(Category category) {
    for (const CategoryCount& c : ItemCounts)
        if (c.category == category) return c.items;
    return 0;
}

void ColoringSelectionScreenHandler::ResetLastPosition() {
    _topScrollLastIndex = 0;
    _mainScrollLastPos = 0;
}

void ColoringSelectionScreenHandler::OnCreated() {
    SingletonComponent<ColoringSelectionScreenHandler>::OnCreated();
    _backgroundImage = entity()->GetComponent<engine::Image>();
    categoryObjectCount.clear();
    for (const CategoryCount& c : ItemCounts) categoryObjectCount[c.category] = c.items;
    currentScene = engine::SceneManager::GetActiveScene().name();
    _audioSource = entity()->GetComponent<engine::AudioSource>();
    if (_audioSource) _audioSource->SetMute(true);
}

void ColoringSelectionScreenHandler::OnEnabled() {
    Log::Print(engine::Str("Main screen position = ", _mainScrollLastPos));
    if (!scrollRect) return;
    if (scrollRect->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content.get());
    scrollRect->SetHorizontalNormalizedPosition(_mainScrollLastPos);
}

void ColoringSelectionScreenHandler::OnFirstFrame() { StartRoutine(BuildScreen()); }

float ColoringSelectionScreenHandler::SwitchDelaySeconds() const { return SwitchDelay; }

int& ColoringSelectionScreenHandler::SavedTabIndex() {
    return currentScene == LearnToDrawScene ? _ltdTopScrollLastIndex : _topScrollLastIndex;
}

engine::Routine ColoringSelectionScreenHandler::BuildScreen() {
    // Tabs.
    const size_t tabs = std::min(thumbnailButtons.size(), categoryDatas.size());
    for (size_t i = 0; i < tabs; ++i) {
        const CategoryData& data = categoryDatas[i];
        engine::SpritePtr tabSprite = spriteAtlas ? spriteAtlas->GetSprite(TabSpritePrefix + CategoryName(data.category)) : nullptr;
        if (CategoryButtonHandler* tab = thumbnailButtons[i].get()) tab->SetButton(tabSprite, data.color, data.category);
        co_await engine::NextFrame();
    }

    // Saved thumbnails, one page a frame, found or not.
    _thumbnailImagesDict.clear();
    std::vector<std::string> missing;
    for (const CategoryData& data : categoryDatas) {
        const std::string name = CategoryName(data.category);
        CharacterCount = ItemCount(data.category);
        std::vector<engine::SpritePtr> saved;
        for (int n = 1; n <= CharacterCount; ++n) {
            engine::SpritePtr sprite = ColoringGames::PaintableScreenshot::Load(ThumbnailsFolder + name,
                                                                                std::to_string(n), ThumbnailSize(), ThumbnailSize());
            if (!sprite) missing.push_back(name + "_" + std::to_string(n) + ".png");
            saved.push_back(std::move(sprite));
            co_await engine::NextFrame();
        }
        _thumbnailImagesDict[name] = std::move(saved);
    }

    co_await LoadDefaults(std::move(missing));

    co_await engine::Until([this] { return categorySnapView && categorySnapView->pageCount() > 0; });

    const int saved = SavedTabIndex();
    if (saved != 0) {
        categorySnapView->GoToPage(saved);
    } else {
        // The detour makes the view raise a change for the first category too.
        categorySnapView->GoToPage(1);
        co_await engine::Wait(DetourSeconds);
        if (categorySnapView) categorySnapView->GoToPage(0);
    }

    if (PluginManager* pm = PluginManager::Instance.get()) pm->RevealScene();
    _built = true;
    co_await engine::Wait(UnmuteAfterRevealSeconds);
    if (_audioSource) _audioSource->SetMute(false);
}

engine::Routine ColoringSelectionScreenHandler::LoadDefaults(std::vector<std::string> missing) {
    PluginManager* pm = PluginManager::Instance.get();
    auto handle = pm ? pm->LoadAssets<engine::Sprite>(missing) : engine::AssetHandle<std::vector<engine::SpritePtr>>();
    if (handle.IsValid()) co_await handle.operation();
    if (handle.Status() != engine::AsyncStatus::Succeeded) {
        Log::PrintError("Failed to load the default category images");
        co_return;
    }
    _defaultImagesDict.clear();
    const std::vector<engine::SpritePtr>& loaded = handle.Result();
    for (const std::string& file : missing) {
        const std::string key = file.substr(0, file.size() - 4);  // without ".png"
        auto it = std::find_if(loaded.begin(), loaded.end(), [&](const engine::SpritePtr& s) { return s && s->name == key; });
        if (it == loaded.end()) {
            Log::PrintError("Missing sprite: " + key);
            continue;
        }
        _defaultImagesDict[key] = *it;
    }
}

void ColoringSelectionScreenHandler::OnPanelChanged() {
    if (!categorySnapView) return;
    const int centred = categorySnapView->currentPage();
    const std::vector<engine::Entity*> panels = Panels(categorySnapView.get());
    if (centred < 0 || centred >= int(panels.size())) return;
    CategoryButtonHandler* tab = panels[size_t(centred)]->GetComponent<CategoryButtonHandler>();
    if (!tab) return;
    const Category category = tab->GetCategory();
    const std::string name = CategoryName(category);
    if (_audioSource && _categoryClick) _audioSource->PlayOneShot(_categoryClick);
    Log::Print("Selected Category = " + name);

    const int count = ItemCount(category);
    CharacterCount = count;
    Log::Print(engine::Str("count is ", count));
    for (size_t b = 0; b < buttonObjs.size(); ++b)
        if (ButtonHandler* item = buttonObjs[b].get()) item->entity()->SetActive(int(b) < count);

    for (const engine::Ref<CategoryButtonHandler>& t : thumbnailButtons) {
        if (!t) continue;
        const bool selected = t.get() == tab;
        t->SetShadowToSelectedCat(selected);
        t->DoThumbnailAnim(selected);
    }
    _currentSelectedCategory = category;
    if (_backgroundImage)
        engine::Tweens::ColorTo(_backgroundImage.get(), GetDarkerShade(tab->GetButtonColor()), BackgroundTweenSeconds);

    const auto savedList = _thumbnailImagesDict.find(name);
    for (int b = 0; b < count && b < int(buttonObjs.size()); ++b) {
        ButtonHandler* item = buttonObjs[size_t(b)].get();
        if (!item) continue;
        engine::SpritePtr sprite;
        if (savedList != _thumbnailImagesDict.end() && size_t(b) < savedList->second.size())
            sprite = savedList->second[size_t(b)];
        if (!sprite) {
            // A page with neither picture keeps its place and its tap, showing the placeholder.
            const auto def = _defaultImagesDict.find(GameSelectionManager::PageKey(category, b + 1));
            sprite = def != _defaultImagesDict.end() ? def->second : missingThumbnail;
        }
        item->SetThumbnailSprite(sprite);
        const int page = b + 1;
        item->SetButtonAction([this, b, page] { OnItemTapped(b, page); });
    }

    if (_isFirstTime) {
        _isFirstTime = false;
        // The row's width follows the count just shown; keep the place restored when enabled.
        if (scrollRect && scrollRect->content) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content.get());
            scrollRect->SetHorizontalNormalizedPosition(_mainScrollLastPos);
        }
        return;
    }
    if (!scrollRect) return;
    if (scrollRect->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content.get());
    const float p = scrollRect->horizontalNormalizedPosition();
    if (_rowTween) _rowTween->Kill();
    _rowTween = engine::Tweens::HorizontalNormalizedPos(scrollRect.get(), 0, engine::Mathf::Clamp(p, 0.0f, 1.0f))
                    ->SetEase(engine::Ease::InOutCubic)
                    ->OnComplete([] { Log::Print("Init animation complete."); });
}

void ColoringSelectionScreenHandler::ChangePanel(engine::Entity* tab) {
    if (!categorySnapView || !tab) return;
    const std::vector<engine::Entity*> panels = Panels(categorySnapView.get());
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i] != tab) continue;
        categorySnapView->GoToPage(int(i));
        return;
    }
}

void ColoringSelectionScreenHandler::OnItemTapped(int buttonIndex, int page) {
    if (_switching) return;
    if (buttonIndex < 0 || size_t(buttonIndex) >= buttonObjs.size() || !buttonObjs[size_t(buttonIndex)]) return;
    _switching = true;
    PluginManager* pm = PluginManager::Instance.get();
    // The wait before the switch would leave the screen touchable: a second page or back would
    // start a second switch over the first.
    if (pm) {
        pm->BlockTouch(true);
        pm->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    }
    ButtonHandler* item = buttonObjs[size_t(buttonIndex)].get();
    AnimateTap(*item);
    _currentButtonHandler = item;
    StartRoutine(SaveAndLoadColoringScreen(page));
}

void ColoringSelectionScreenHandler::AnimateTap(ButtonHandler& item) {
    if (engine::Image* thumb = item.Thumbnail())
        engine::Tweens::PunchScale(thumb->transform(), engine::Vector3(TapPunch, TapPunch, TapPunch), TapPunchSeconds, 1, 1);
    if (item.Shadow()) item.Shadow()->SetEnabled(true);
}

std::string ColoringSelectionScreenHandler::ChooseGameScene() {
    if (currentScene != ColoringScene) return PluginManager::FinalColoringScene;
    GameSelectionManager::SourceScene = ColoringScene;
    return GameScene;
}

engine::Routine ColoringSelectionScreenHandler::SaveAndLoadColoringScreen(int stickerIndex) {
    SavedTabIndex() = categorySnapView ? categorySnapView->currentPage() : 0;
    if (scrollRect) _mainScrollLastPos = scrollRect->horizontalNormalizedPosition();
    GameSelectionManager::ColoringSelectedCategory = _currentSelectedCategory;
    GameSelectionManager::ColoringStickerIndex = stickerIndex;
    GameSelectionManager::singleGameName = GameSelectionManager::PageKey(_currentSelectedCategory, stickerIndex);

    StartRoutine(ShadowFadeOut());
    if (SwitchDelaySeconds() > 0) co_await engine::Wait(SwitchDelaySeconds());

    PluginManager* pm = PluginManager::Instance.get();
    const std::string target = ChooseGameScene();
    // A name the app does not know is refused on the spot, and nothing will give touch back.
    const bool known = engine::SceneManager::Exists(target);
    if (pm) pm->SwitchScene(target, true, 0.5f);
    if (!pm || !known) {
        EndSwitch();
        co_return;
    }
    // A load that fails uncovers this screen again and frees touch; the screen is usable again.
    co_await engine::Until([] { return !PluginManager::Instance || !PluginManager::Instance->IsTouchEnabled(); });
    _switching = false;
}

void ColoringSelectionScreenHandler::EndSwitch() {
    _switching = false;
    if (PluginManager* pm = PluginManager::Instance.get()) pm->BlockTouch(false);
}

engine::Routine ColoringSelectionScreenHandler::ShadowFadeOut() {
    engine::Ref<ButtonHandler> item = _currentButtonHandler;
    if (!item || !item->Shadow()) co_return;
    const engine::Color start = item->Shadow()->effectColor;
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime;
        if (!item || !item->Shadow()) co_return;
        item->Shadow()->effectColor = engine::Color::Lerp(start, engine::Color::white(), engine::Mathf::Clamp01(t / ShadowFadeSeconds));
        co_await engine::NextFrame();
        if (t >= ShadowFadeSeconds) co_return;
    }
}

void ColoringSelectionScreenHandler::GoBack() {
    if (_switching) return;
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    pm->SwitchScene(BackSceneName(), true, 0.5f);
}

}  // namespace AppShell
