// app/screens/ColoringSelectionScreenHandler.cpp
#include "app/screens/ColoringSelectionScreenHandler.h"
#include <algorithm>
#include <chrono>
#include <memory>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/Log.h"
#include "app/framework/PluginManager.h"
#include "app/screens/SelectionPages.h"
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
// Builds a category selection within a per-frame time budget, fills the page row for the centred
// tab and opens a game scene for the tapped page. BuildScreen must finish scanning saved
// thumbnails before OnPanelChanged may request defaults, because the scan also lists which ones
// are missing. LoadDefaults then works in the background and calls ShowThumbnails again once the
// pictures are in. A generation number ties each load to the tab that asked for it, and _switching
// blocks further taps and going back while a scene switch is pending.
constexpr float SwitchDelay = 0.22f;
constexpr float DetourSeconds = 0.25f;
constexpr float UnmuteAfterRevealSeconds = 1.0f;
constexpr float BackgroundTweenSeconds = 0.5f;
constexpr float TapPunch = -0.2f;

// Drives both the scan and the number of visible pages. The largest entry is Fun with 51, so
// buttonObjs needs 51 entries to show all of its pages; the loops stop at the shorter of the two.
constexpr SelectionPages::CategoryCount<Category> ItemCounts[] = {
    {Category::Accessories, 20}, {Category::Animals, 20}, {Category::BabyZorbel, 20}, {Category::Fairy, 20},
    {Category::Foods, 20}, {Category::GlitterZorbel, 20}, {Category::Mermaid, 24}, {Category::Nature, 25},
    {Category::Princess, 32}, {Category::Underwater, 20}, {Category::Zuzaviv, 20}, {Category::Fun, 51},
    {Category::Christmas, 10}, {Category::Recent, 20}, {Category::LTDAccessories, 6}, {Category::LTDBirds, 6},
    {Category::LTDFoods, 6}, {Category::LTDToys, 6}, {Category::LTDUnderwater, 5}, {Category::GlowAnimal, 20},
    {Category::GlowBeautyAccessories, 20}, {Category::GlowFairy, 20}, {Category::GlowFlower, 20},
    {Category::GlowFood, 20}, {Category::GlowHalloween, 20}, {Category::GlowUnderwater, 20},
    {Category::GlowZorbelPoses, 20}, {Category::GlowVehicles, 20}, {Category::GlowWinter, 20},
};

/// The build's share of one frame: the frame goes on to draw once it is spent.
class FrameBudget {
public:
    // Uses a steady clock, so a change of the system time cannot stretch or cut a frame's share.
    bool Spent() const {
        return Clock::now() - _start >= std::chrono::duration<double>(ColoringSelectionScreenHandler::BuildFrameBudgetSeconds);
    }
    void Restart() { _start = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

}  // namespace

int ColoringSelectionScreenHandler::ItemCount(Category category) { return SelectionPages::ItemCount<Category>(ItemCounts, category); }

void ColoringSelectionScreenHandler::ResetLastPosition() {
    _topScrollLastIndex = 0;
    _mainScrollLastPos = 0;
}

void ColoringSelectionScreenHandler::OnCreated() {
    SingletonComponent<ColoringSelectionScreenHandler>::OnCreated();
    SelectionPages::TakeScreen<Category>(*entity(), ItemCounts, _backgroundImage.value(), categoryObjectCount, currentScene);
    _audioSource = entity()->GetComponent<engine::AudioSource>();
    // The build moves the tab view itself, and each move makes OnPanelChanged play the category
    // click through this source. Muting hides those clicks until BuildScreen unmutes it one second
    // after the reveal.
    if (_audioSource) _audioSource->SetMute(true);
}

void ColoringSelectionScreenHandler::OnEnabled() {
    Log::Print(engine::Str("Main screen position = ", _mainScrollLastPos));
    if (!scrollRect) return;
    // A normalized position is a fraction of the scrollable width, so the content must have its
    // final layout before the position is applied.
    if (scrollRect->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content.get());
    scrollRect->SetHorizontalNormalizedPosition(_mainScrollLastPos);
}

void ColoringSelectionScreenHandler::OnFirstFrame() { StartRoutine(BuildScreen()); }

float ColoringSelectionScreenHandler::SwitchDelaySeconds() const { return SwitchDelay; }

// Returns a reference because BuildScreen reads the index through it and SaveAndLoadColoringScreen
// writes it. The learn-to-draw scene has its own variable, so the two screens do not overwrite
// each other's tab. It depends on currentScene, which OnCreated hands to TakeScreen.
int& ColoringSelectionScreenHandler::SavedTabIndex() {
    return currentScene == LearnToDrawScene ? _ltdTopScrollLastIndex : _topScrollLastIndex;
}

engine::Routine ColoringSelectionScreenHandler::BuildScreen() {
    // Tabs, then every page of every category, found or not: as many a frame as its budget allows,
    // so 300 pages take a second rather than 300 frames.
    FrameBudget budget;
    const size_t tabs = std::min(thumbnailButtons.size(), categoryDatas.size());
    for (size_t i = 0; i < tabs; ++i) {
        const CategoryData& data = categoryDatas[i];
        engine::SpritePtr tabSprite = spriteAtlas ? spriteAtlas->GetSprite(TabSpritePrefix + CategoryName(data.category)) : nullptr;
        if (CategoryButtonHandler* tab = thumbnailButtons[i].get()) tab->SetButton(tabSprite, data.color, data.category);
        if (budget.Spent()) {
            co_await engine::NextFrame();
            // Restarted after the resume, not before the wait; otherwise the time spent drawing
            // the frame would count and the budget could be gone after a single item.
            budget.Restart();
        }
    }

    _thumbnailImagesDict.clear();
    _missingDefaults.clear();
    for (const CategoryData& data : categoryDatas) {
        const std::string name = CategoryName(data.category);
        CharacterCount = ItemCount(data.category);
        std::vector<engine::SpritePtr> saved;
        for (int n = 1; n <= CharacterCount; ++n) {
            engine::SpritePtr sprite = ColoringGames::PaintableScreenshot::Load(ThumbnailsFolder + name,
                                                                                std::to_string(n), ThumbnailSize(), ThumbnailSize());
            // Records the file name of the default to ask for later. Page 3 of a category without
            // a saved picture adds the category name followed by "_3.png".
            if (!sprite) _missingDefaults[name].push_back(name + "_" + std::to_string(n) + ".png");
            // Empty results are stored as well, so index 0 stays page 1 whatever is missing.
            saved.push_back(std::move(sprite));
            if (budget.Spent()) {
                co_await engine::NextFrame();
                budget.Restart();
            }
        }
        _thumbnailImagesDict[name] = std::move(saved);
    }

    // Until now OnPanelChanged requests no defaults. An earlier request could work from a partial
    // list, and the category would then count as already requested and not be asked for again.
    _scanned = true;

    co_await engine::Until([this] { return categorySnapView && categorySnapView->pageCount() > 0; });

    const int saved = SavedTabIndex();
    if (saved != 0) {
        categorySnapView->GoToPage(saved);
    } else {
        // The detour makes the view raise a change for the first category too.
        categorySnapView->GoToPage(1);
        co_await engine::Wait(DetourSeconds);
        // If the detour started a load for page 1, the change back to page 0 raises the generation
        // and that load's result is dropped.
        if (categorySnapView) categorySnapView->GoToPage(0);
    }
    // The shown tab's pictures are in place before the screen is.
    co_await engine::Until([this] { return !_loadingDefaults; });

    if (PluginManager* pm = PluginManager::Instance.get()) pm->RevealScene();
    _built = true;
    co_await engine::Wait(UnmuteAfterRevealSeconds);
    if (_audioSource) _audioSource->SetMute(false);
}

// Fetches the defaults missing for one category and redraws the row if that category is still
// shown. The generation is the counter's value when the request was made.
engine::Routine ColoringSelectionScreenHandler::LoadDefaults(Category category, int generation) {
    const auto listed = _missingDefaults.find(CategoryName(category));
    // Copied into the routine, so the names used after the wait are the ones that were requested.
    const std::vector<std::string> missing = listed != _missingDefaults.end() ? listed->second : std::vector<std::string>{};
    PluginManager* pm = PluginManager::Instance.get();
    // Without a PluginManager the handle stays default-constructed, and the wait below is skipped
    // for it.
    auto handle = pm ? pm->LoadAssets<engine::Sprite>(missing) : engine::AssetHandle<std::vector<engine::SpritePtr>>();
    if (handle.IsValid()) co_await handle.operation();
    // Another tab was shown meanwhile: its own request takes over, and these go with the handle.
    if (generation != _defaultsGeneration) co_return;
    if (handle.Status() != engine::AsyncStatus::Succeeded) {
        Log::PrintError("Failed to load the default category images");
    } else {
        SelectionPages::KeepLoaded(missing, handle.Result(), _defaultImagesDict.value());
    }
    // Cleared after a failure too: BuildScreen waits for this before the reveal, and
    // ShowThumbnails shows the placeholder only once it is false.
    _loadingDefaults = false;
    if (category == _currentSelectedCategory) ShowThumbnails(category);
}

// Runs twice for a tab that needs a load: first from OnPanelChanged with saved thumbnails only,
// then from LoadDefaults with the defaults or placeholders filled in.
void ColoringSelectionScreenHandler::ShowThumbnails(Category category) {
    const std::string name = CategoryName(category);
    const int count = ItemCount(category);
    const auto savedList = _thumbnailImagesDict.find(name);
    for (int b = 0; b < count && b < int(buttonObjs.size()); ++b) {
        ButtonHandler* item = buttonObjs[size_t(b)].get();
        if (!item) continue;
        engine::SpritePtr sprite;
        if (savedList != _thumbnailImagesDict.end() && size_t(b) < savedList->second.size())
            sprite = savedList->second[size_t(b)];
        // While a load is running the sprite stays null, so the placeholder does not flash up on a
        // page whose default is about to arrive.
        if (!sprite && !_loadingDefaults) {
            // A page with neither picture keeps its place and its tap, showing the placeholder.
            const auto def = _defaultImagesDict.find(GameSelectionManager::PageKey(category, b + 1));
            sprite = def != _defaultImagesDict.end() ? def->second : missingThumbnail;
        }
        item->SetThumbnailSprite(sprite);
        // Nothing rather than an empty frame while the picture is on its way.
        if (engine::Image* thumb = item->Thumbnail()) thumb->SetEnabled(sprite != nullptr);
    }
    // The hidden pages let go of the pictures of a category with more pages.
    for (size_t b = size_t(std::max(count, 0)); b < buttonObjs.size(); ++b)
        if (ButtonHandler* item = buttonObjs[b].get()) item->SetThumbnailSprite(nullptr);
}

// Switches the row to the centred tab and starts a load of defaults when the category has changed.
// Without a centred tab nothing changes.
void ColoringSelectionScreenHandler::OnPanelChanged() {
    CategoryButtonHandler* tab = SelectionPages::CentredTab<CategoryButtonHandler>(categorySnapView.get());
    if (!tab) return;
    const Category category = tab->GetCategory();
    const std::string name = CategoryName(category);
    if (_audioSource && _categoryClick) _audioSource->PlayOneShot(_categoryClick);
    Log::Print("Selected Category = " + name);

    const int count = ItemCount(category);
    CharacterCount = count;
    Log::Print(engine::Str("count is ", count));
    SelectionPages::ShowCount(buttonObjs, count);

    SelectionPages::MarkCentredTab(thumbnailButtons, tab, _backgroundImage.value().get(), GetDarkerShade(tab->GetButtonColor()),
                                   BackgroundTweenSeconds);
    // Set before the load starts, because LoadDefaults compares its category with this field
    // before it redraws.
    _currentSelectedCategory = category;

    // A repeated change to the same tab keeps its loaded defaults. The separate flag is needed
    // because _defaultsCategory starts out as an ordinary category value, which could equal the
    // first one shown.
    if (_scanned && (!_hasDefaultsCategory || _defaultsCategory != category)) {
        // Only the shown category's defaults are kept: the last one's go as this one's are asked for.
        _defaultImagesDict.clear();
        _hasDefaultsCategory = true;
        _defaultsCategory = category;
        // Raised before ShowThumbnails runs below, so pages without a saved picture stay blank
        // instead of showing the placeholder.
        _loadingDefaults = true;
        StartRoutine(LoadDefaults(category, ++_defaultsGeneration));
    }
    ShowThumbnails(category);
    for (int b = 0; b < count && b < int(buttonObjs.size()); ++b) {
        ButtonHandler* item = buttonObjs[size_t(b)].get();
        if (!item) continue;
        const int page = b + 1;
        // The action holds the button index and the page counted from 1, both by value; the first
        // button passes 0 and 1.
        item->SetButtonAction([this, b, page] { OnItemTapped(b, page); });
    }

    SelectionPages::SettleRow(scrollRect.get(), _isFirstTime, _mainScrollLastPos, _rowTween);
}

void ColoringSelectionScreenHandler::ChangePanel(engine::Entity* tab) {
    SelectionPages::ChangePanel(categorySnapView.get(), tab);
}

void ColoringSelectionScreenHandler::OnItemTapped(int buttonIndex, int page) {
    // Checked before BeginTap is given the switching flag, so a bad index or an empty button
    // cannot leave the screen locked.
    if (buttonIndex < 0 || size_t(buttonIndex) >= buttonObjs.size() || !buttonObjs[size_t(buttonIndex)]) return;
    ButtonHandler* item = buttonObjs[size_t(buttonIndex)].get();
    if (!SelectionPages::BeginTap(&_switching, nullptr)) return;
    AnimateTap(*item);
    // ShadowFadeOut reads this field, so it is set before the routine that starts the fade.
    _currentButtonHandler = item;
    StartRoutine(SaveAndLoadColoringScreen(page));
}

void ColoringSelectionScreenHandler::AnimateTap(ButtonHandler& item) { SelectionPages::AnimateTap(item, TapPunch); }

// Besides naming the scene it may write SourceScene: that happens only in the coloring scene,
// while any other scene leaves the value alone and opens the final coloring scene.
std::string ColoringSelectionScreenHandler::ChooseGameScene() {
    if (currentScene != ColoringScene) return PluginManager::FinalColoringScene;
    GameSelectionManager::SourceScene = ColoringScene;
    return GameScene;
}

engine::Routine ColoringSelectionScreenHandler::SaveAndLoadColoringScreen(int stickerIndex) {
    // Assigns through the returned reference, so the value lands in the index that belongs to the
    // current scene or to an override.
    SavedTabIndex() = categorySnapView ? categorySnapView->currentPage() : 0;
    if (scrollRect) _mainScrollLastPos = scrollRect->horizontalNormalizedPosition();
    GameSelectionManager::ColoringSelectedCategory = _currentSelectedCategory;
    GameSelectionManager::ColoringStickerIndex = stickerIndex;
    GameSelectionManager::singleGameName = GameSelectionManager::PageKey(_currentSelectedCategory, stickerIndex);

    // Runs beside the delay and is not awaited, so a long fade does not postpone the switch.
    StartRoutine(ShadowFadeOut());
    // An override that returns 0 goes on without waiting at all, not even for the next frame.
    if (SwitchDelaySeconds() > 0) co_await engine::Wait(SwitchDelaySeconds());

    // The scene is chosen only after the delay, so SourceScene keeps its earlier value until then.
    co_await SelectionPages::OpenScene(ChooseGameScene(), &_switching);
}

engine::Routine ColoringSelectionScreenHandler::ShadowFadeOut() {
    co_await SelectionPages::ShadowFadeOut(_currentButtonHandler.value());
}

// Refused while a page's switch is pending. The target comes from BackSceneName, so a derived
// screen can return elsewhere without replacing this method.
void ColoringSelectionScreenHandler::GoBack() {
    if (_switching) return;
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    pm->SwitchScene(BackSceneName(), true, 0.5f);
}

}  // namespace AppShell
