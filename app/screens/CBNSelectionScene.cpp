// app/screens/CBNSelectionScene.cpp
#include "app/screens/CBNSelectionScene.h"
#include <array>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/Log.h"
#include "app/framework/PluginManager.h"
#include "app/screens/SelectionPages.h"
#include "coloring/color_by_number/CBNPictureKeys.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Scene.h"

namespace _Wombrel::ColorByNumber::Scripts {

using AppShell::CBNCategory;
using AppShell::GameSelectionManager;
using VazeDuzOzadiv::Log;
using VazeDuzOzadiv::PluginManager;
namespace Keys = ColoringGames::CBNPictures;
namespace SelectionPages = AppShell::SelectionPages;

namespace {
// Builds a picture selection over several frames and turns a picture tap into a scene switch.
// BuildScreen fills the tabs, reads the saved thumbnails, loads the shipped defaults for the gaps,
// then moves the snap view so that OnPanelChanged fills the row from both maps. A tap reaches
// SaveAndLoadColoringScreen through OnItemTapped, and the choice is stored in GameSelectionManager
// before the game opens. The static scroll values outlive the scene, so the next visit can return
// to the same tab and row position.
constexpr float SwitchDelaySeconds = 0.22f;
constexpr float DetourSeconds = 0.25f;
constexpr float BackgroundTweenSeconds = 0.5f;
constexpr float TapPunch = -0.1f;
// Built at compile time from Keys::Categories, so a category added there gets its count without an
// edit here.
constexpr auto ItemCounts = [] {
    std::array<SelectionPages::CategoryCount<CBNCategory>, Keys::Categories.size()> counts{};
    for (size_t i = 0; i < counts.size(); ++i) counts[i] = {Keys::Categories[i], Keys::PicturesPerCategory};
    return counts;
}();
}  // namespace

int CBNSelectionScene::ItemCount(CBNCategory category) {
    return SelectionPages::ItemCount<CBNCategory>(ItemCounts, category);
}

// With the tab index at zero the next build takes the detour branch in BuildScreen and starts on
// the first category. CharacterCount and ImageSize keep their values.
void CBNSelectionScene::ResetLastPosition() {
    _topScrollLastIndex = 0;
    _mainScrollLastPos = 0;
}

void CBNSelectionScene::OnCreated() {
    SingletonComponent<CBNSelectionScene>::OnCreated();
    SelectionPages::TakeScreen<CBNCategory>(*entity(), ItemCounts, _backgroundImage.value(), categoryObjectCount, currentScene);
}

void CBNSelectionScene::OnEnabled() {
    Log::Print(engine::Str("Main screen position = ", _mainScrollLastPos));
    SelectionPages::PlaceRow(scrollRect.get(), _mainScrollLastPos);
}

void CBNSelectionScene::OnFirstFrame() { StartRoutine(BuildScreen()); }

engine::Routine CBNSelectionScene::BuildScreen() {
    // The two lists come from the scene content and may differ in length. With 6 buttons and 10
    // categories only the first 6 pairs are used.
    const size_t tabs = std::min(thumbnailButtons.size(), categoryDatas.size());
    for (size_t i = 0; i < tabs; ++i) {
        const CategoryData& data = categoryDatas[i];
        engine::SpritePtr tabSprite =
            spriteAtlas ? spriteAtlas->GetSprite(TabSpritePrefix + AppShell::ToString(data.category)) : nullptr;
        // OnPanelChanged later reads the category and colour back from the tab, so each tab gets
        // them even when there is no atlas and the sprite is null.
        if (CBNCategoryButtonHandler* tab = thumbnailButtons[i].get()) tab->SetButton(tabSprite, data.color, data.category);
        co_await engine::NextFrame();
    }

    // Saved thumbnails, one picture a frame, found or not.
    _thumbnailImagesDict.clear();
    std::vector<std::string> missing;
    for (const CategoryData& data : categoryDatas) {
        const std::string name = AppShell::ToString(data.category);
        CharacterCount = ItemCount(data.category);
        std::vector<engine::SpritePtr> saved;
        for (int n = 1; n <= CharacterCount; ++n) {
            engine::SpritePtr sprite = ColoringGames::PaintableScreenshot::Load(
                Keys::ThumbnailFolder(data.category), Keys::ThumbnailFile(data.category, n), ImageSize, ImageSize);
            if (!sprite) missing.push_back(Keys::PictureKey(data.category, n) + ".png");
            // A null is stored too, which keeps index n - 1 for picture n: picture 3 stays at
            // index 2 even when pictures 1 and 2 were never saved.
            saved.push_back(std::move(sprite));
            co_await engine::NextFrame();
        }
        // The list is stored once it is complete, so a page change during the build finds either
        // no entry for this category or one with all its slots.
        _thumbnailImagesDict[name] = std::move(saved);
    }

    // Awaited before the page moves below, because OnPanelChanged picks its sprites once per call
    // and is not run again when defaults arrive.
    co_await SelectionPages::LoadDefaults(std::move(missing), &_defaultImagesDict.value());

    // GoToPage needs pages to go to, so the reveal is held back until the view has at least one.
    co_await engine::Until([this] { return categorySnapView && categorySnapView->pageCount() > 0; });
    if (_topScrollLastIndex != 0) {
        categorySnapView->GoToPage(_topScrollLastIndex);
    } else {
        // The detour makes the view raise a change for the first category too.
        categorySnapView->GoToPage(1);
        co_await engine::Wait(DetourSeconds);
        // The view is tested again because other code may have run during the wait.
        if (categorySnapView) categorySnapView->GoToPage(0);
    }
    if (PluginManager* pm = PluginManager::Instance.get()) pm->RevealScene();
    _built = true;
}

// Makes the row match the centred tab. Without such a tab it returns early and the previous
// category, counts and button actions all stay in place.
void CBNSelectionScene::OnPanelChanged() {
    CBNCategoryButtonHandler* tab = SelectionPages::CentredTab<CBNCategoryButtonHandler>(categorySnapView.get());
    if (!tab) return;
    const CBNCategory category = tab->GetCategory();
    const std::string name = AppShell::ToString(category);
    Log::Print("Selected Category = " + name);
    PluginManager* pm = PluginManager::Instance.get();
    if (pm && _category) pm->PlaySound(_category);

    const int count = ItemCount(category);
    CharacterCount = count;
    Log::Print(engine::Str("count is ", count));
    SelectionPages::ShowCount(buttonObjs, count);

    SelectionPages::MarkCentredTab(thumbnailButtons, tab, _backgroundImage.value().get(), GetDarkerShade(tab->GetButtonColor()),
                                   BackgroundTweenSeconds);
    // The button actions carry only numbers. SaveAndLoadColoringScreen takes the category from
    // this field, so it has to change together with the row.
    _currentSelectedCategory = category;

    const auto savedList = _thumbnailImagesDict.find(name);
    for (int b = 0; b < count && b < int(buttonObjs.size()); ++b) {
        AppShell::CBNButtonHandler* item = buttonObjs[size_t(b)].get();
        if (!item) continue;
        const std::vector<engine::SpritePtr>* saved = savedList != _thumbnailImagesDict.end() ? &savedList->second : nullptr;
        const std::string key = Keys::PictureKey(category, b + 1);
        // This only logs that no saved thumbnail exists; PageSprite on the next line still gets
        // the defaults and the placeholder to choose from.
        if (!saved || size_t(b) >= saved->size() || !(*saved)[size_t(b)]) Log::Print("missing sprite Name : " + key);
        item->SetThumbnailSprite(SelectionPages::PageSprite(saved, b, _defaultImagesDict, key, missingThumbnail));
        const int page = b + 1;
        // Index and page are captured by value, so each button keeps its own pair after the loop
        // ends: the third button holds b = 2 and page = 3.
        item->SetButtonAction([this, b, page] { OnItemTapped(b, page); });
    }

    SelectionPages::SettleRow(scrollRect.get(), _isFirstTime, _mainScrollLastPos, _rowTween);
}

void CBNSelectionScene::ChangePanel(engine::Entity* tab) { SelectionPages::ChangePanel(categorySnapView.get(), tab); }

void CBNSelectionScene::OnItemTapped(int buttonIndex, int page) {
    if (buttonIndex < 0 || size_t(buttonIndex) >= buttonObjs.size()) return;
    AppShell::CBNButtonHandler* item = buttonObjs[size_t(buttonIndex)].get();
    if (!SelectionPages::TakeTap(item, &_switching, _button, TapPunch)) return;
    // Set before the routine starts, since ShadowFadeOut reads it to know which picture to fade.
    _currentButtonHandler = item;
    StartRoutine(SaveAndLoadColoringScreen(page));
}

engine::Routine CBNSelectionScene::SaveAndLoadColoringScreen(int stickerIndex) {
    // Both positions are read before the delay, so scrolling during the wait does not change what
    // is remembered. Without a view the tab index falls back to 0.
    _topScrollLastIndex = categorySnapView ? categorySnapView->currentPage() : 0;
    if (scrollRect) _mainScrollLastPos = scrollRect->horizontalNormalizedPosition();
    GameSelectionManager::CBNColoringSelectedCategory = _currentSelectedCategory;
    GameSelectionManager::ColoringStickerIndex = stickerIndex;
    GameSelectionManager::singleGameName = Keys::PictureKey(_currentSelectedCategory, stickerIndex);

    // Started but not awaited: the fade runs beside the delay, and its length does not hold up the
    // switch.
    StartRoutine(ShadowFadeOut());
    co_await engine::Wait(SwitchDelaySeconds);
    GameSelectionManager::SourceScene = SceneName;
    co_await SelectionPages::OpenScene(GameScene, &_switching);
}

engine::Routine CBNSelectionScene::ShadowFadeOut() {
    // The shared helper works on the base handler type, so the reference is converted here and
    // kept in the routine for as long as the fade is awaited.
    engine::Ref<AppShell::ButtonHandler> item(_currentButtonHandler.value().get());
    co_await SelectionPages::ShadowFadeOut(item);
}

// Ignored while a picture's switch is under way, and does nothing without a PluginManager. The
// current tab index is not recorded on this path.
void CBNSelectionScene::GoBack() {
    if (_switching) return;
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    pm->SwitchScene(BackScene, true, 0.5f);
}

}  // namespace _Wombrel::ColorByNumber::Scripts
