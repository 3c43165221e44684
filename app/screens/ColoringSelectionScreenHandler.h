// app/screens/ColoringSelectionScreenHandler.h
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "app/foundation/selection/Category.h"
#include "app/foundation/singletons/SingletonComponent.h"
#include "app/screens/ButtonHandler.h"
#include "app/screens/CategoryButtonHandler.h"
#include "app/screens/CategoryData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reset.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/ScrollRect.h"

namespace AppShell {

/// The coloring selection screen "Scene3_ColoringSelectionScreen" (and, opening the drawing scene
/// instead, "Scene9_LearnToDrawSelection"): category tabs in a page-snapping view along the top,
/// the centred one selected, and below them a row of the category's pages, each showing the
/// thumbnail a game saved or else the shipped default. A page tap stores the choice in
/// GameSelectionManager and opens the game.
///
/// The shipped defaults are held for the shown category only: a tab's are asked for when its
/// panel is shown (its pages show nothing until they are in) and let go when another is.
///
/// The screen builds itself over frames behind the transition and reveals itself when done.
/// Once a page tap is taken, the screen takes no other tap (nor back) until the switch it asked
/// for is over: a switch that never starts or fails gives the screen back.
class ColoringSelectionScreenHandler : public SingletonComponent<ColoringSelectionScreenHandler> {
public:
    static constexpr const char* ColoringScene = "Scene3_ColoringSelectionScreen";
    static constexpr const char* LearnToDrawScene = "Scene9_LearnToDrawSelection";
    static constexpr const char* GameScene = "Scene5_ColoringGameScreen";
    static constexpr const char* BackScene = "Scene2_MainSelectionScreen";
    static constexpr const char* ThumbnailsFolder = "Thumbnails/";
    static constexpr const char* TabSpritePrefix = "Thumbnail_";

    // from the scene content
    engine::Ref<engine::PageScrollView> categorySnapView;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
    /// The tab objects, in panel order; entry i belongs to categoryDatas[i].
    std::vector<engine::Ref<CategoryButtonHandler>> thumbnailButtons;
    /// At least as many as the largest category has pages.
    std::vector<engine::Ref<ButtonHandler>> buttonObjs;
    std::vector<CategoryData> categoryDatas;
    std::shared_ptr<engine::AudioClip> _categoryClick;
    /// Shown by a page that has neither a saved thumbnail nor a shipped default (may be empty).
    engine::SpritePtr missingThumbnail;

    // Class-wide scroll memory: kept across scene loads for the whole run.
    static inline int _topScrollLastIndex = 0;
    static inline int _ltdTopScrollLastIndex = 0;
    static inline float _mainScrollLastPos = 0;
    static inline int CharacterCount = 20;
    static inline int ImageSize = 256;
    /// Wall time the build may spend in one frame before it waits for the next; it always takes
    /// at least one tab or page a frame, so the order stays that of the lists.
    static inline double BuildFrameBudgetSeconds = 0.004;

    ColoringSelectionScreenHandler() = default;

    /// Bound to the tab view's page change: shows the centred category.
    virtual void OnPanelChanged();
    /// Goes to the first panel whose object is tab; nothing when none is.
    void ChangePanel(engine::Entity* tab);
    /// Stores the choice and, 0.22 s later, opens the game; stickerIndex counts from 1.
    engine::Routine SaveAndLoadColoringScreen(int stickerIndex);
    engine::Routine ShadowFadeOut();
    void GoBack();

    static engine::Color GetDarkerShade(engine::Color c) { return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a}; }
    static void ResetLastPosition();
    /// The page counts of the categories; an absent category has none.
    static int ItemCount(Category category);

    Category currentSelectedCategory() const { return _currentSelectedCategory; }
    /// True from an accepted page tap until its switch is over.
    bool isSwitching() const { return _switching; }
    /// Saved thumbnails by category name (index 0 = page 1; empty where none was saved).
    const std::map<std::string, std::vector<engine::SpritePtr>>& thumbnailImages() const { return _thumbnailImagesDict; }
    /// Shipped defaults by "<Category>_<n>", for the shown category's pages without a saved
    /// thumbnail.
    const std::map<std::string, engine::SpritePtr>& defaultImages() const { return _defaultImagesDict; }
    /// True while the shown category's defaults are being loaded.
    bool isLoadingDefaults() const { return _loadingDefaults; }
    /// True once the screen has built itself and asked for its reveal.
    bool isBuilt() const { return _built; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    // What a variant of this screen (the glow selection) does its own way.
    virtual int& SavedTabIndex();
    virtual int ThumbnailSize() const { return ImageSize; }
    virtual void AnimateTap(ButtonHandler& item);
    /// Sets the source scene when the game needs one and names the scene a page opens.
    virtual std::string ChooseGameScene();
    virtual float SwitchDelaySeconds() const;
    virtual const char* BackSceneName() const { return BackScene; }

private:
    engine::Routine BuildScreen();
    engine::Routine LoadDefaults(Category category, int generation);
    /// The pages of the category: saved thumbnail, else default, else (once loaded) placeholder.
    void ShowThumbnails(Category category);
    void OnItemTapped(int buttonIndex, int page);
    std::string CategoryName(Category c) const { return ToString(c); }

    engine::Fresh<engine::Ref<engine::Image>> _backgroundImage;
    engine::Fresh<engine::Ref<engine::AudioSource>> _audioSource;
    std::map<Category, int> categoryObjectCount;
    std::string currentScene;
    engine::Fresh<std::map<std::string, std::vector<engine::SpritePtr>>> _thumbnailImagesDict;
    engine::Fresh<std::map<std::string, engine::SpritePtr>> _defaultImagesDict;
    /// "<Category>_<n>.png" of every page without a saved thumbnail, by category name.
    engine::Fresh<std::map<std::string, std::vector<std::string>>> _missingDefaults;
    engine::Fresh<bool> _scanned{false};
    engine::Fresh<bool> _hasDefaultsCategory{false};
    Category _defaultsCategory{};
    engine::Fresh<bool> _loadingDefaults{false};
    /// Counts the default requests, so a request overtaken by another tab is dropped.
    engine::Fresh<int> _defaultsGeneration{0};
    Category _currentSelectedCategory{};
    engine::Fresh<engine::Ref<ButtonHandler>> _currentButtonHandler;
    engine::Fresh<bool> _isFirstTime{true};
    engine::Fresh<bool> _switching{false};
    engine::Fresh<bool> _built{false};
    engine::Fresh<engine::TweenPtr> _rowTween;

    static inline const engine::ResetEntry _reset{"app.coloring-selection", engine::ResetPhase::Settings, [] {
        _topScrollLastIndex = 0;
        _ltdTopScrollLastIndex = 0;
        _mainScrollLastPos = 0;
        CharacterCount = 20;
        ImageSize = 256;
        BuildFrameBudgetSeconds = 0.004;
    }};
};

}  // namespace AppShell
