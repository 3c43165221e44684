// app/screens/CBNSelectionScene.h
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "app/foundation/selection/Category.h"
#include "app/foundation/singletons/SingletonComponent.h"
#include "app/screens/CBNButtonHandler.h"
#include "app/screens/CBNCategoryButtonHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Reset.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/ScrollRect.h"

namespace _Wombrel::ColorByNumber::Scripts {

/// One tab of the color-by-number selection: its category and the colour the screen takes on
/// while that tab is centred.
struct CategoryData {
    AppShell::CBNCategory category{};
    engine::Color color{1, 1, 1, 1};
};

/// The color-by-number selection "Scene13_CBNSelectionScene": the coloring selection's design
/// (tabs along the top, the centred category's pictures in a row below, each showing the
/// thumbnail the game saved or else the shipped default) over the ten color-by-number
/// categories of five pictures. A picture tap stores the choice and opens the game.
///
/// As on the coloring selection, an accepted tap takes no other tap (nor back) until the switch
/// it asked for is over; a switch that never starts or fails gives the screen back.
class CBNSelectionScene : public AppShell::SingletonComponent<CBNSelectionScene> {
public:
    static constexpr const char* SceneName = "Scene13_CBNSelectionScene";
    static constexpr const char* GameScene = "Scene12_ColorByNumberGamePlay";
    static constexpr const char* BackScene = "Scene11_SelectionScene";
    static constexpr const char* TabSpritePrefix = "Thumbnail_";

    // from the scene content
    engine::Ref<engine::PageScrollView> categorySnapView;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
    /// The tab objects, in panel order; entry i belongs to categoryDatas[i].
    std::vector<engine::Ref<CBNCategoryButtonHandler>> thumbnailButtons;
    /// At least five.
    std::vector<engine::Ref<AppShell::CBNButtonHandler>> buttonObjs;
    std::vector<CategoryData> categoryDatas;
    std::shared_ptr<engine::AudioClip> _category;  // tab change
    std::shared_ptr<engine::AudioClip> _button;    // picture tap
    /// Shown by a picture that has neither a saved thumbnail nor a shipped default (may be empty).
    engine::SpritePtr missingThumbnail;

    // Class-wide scroll memory: kept across scene loads for the whole run.
    static inline int _topScrollLastIndex = 0;
    static inline float _mainScrollLastPos = 0;
    static inline int CharacterCount = 5;
    static inline int ImageSize = 512;

    CBNSelectionScene() = default;

    void OnPanelChanged();
    void ChangePanel(engine::Entity* tab);
    /// Stores the choice and, 0.22 s later, opens the game; stickerIndex counts from 1.
    engine::Routine SaveAndLoadColoringScreen(int stickerIndex);
    engine::Routine ShadowFadeOut();
    void GoBack();

    static engine::Color GetDarkerShade(engine::Color c) { return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a}; }
    static void ResetLastPosition();
    /// Five for every color-by-number category.
    static int ItemCount(AppShell::CBNCategory category);

    AppShell::CBNCategory currentSelectedCategory() const { return _currentSelectedCategory; }
    bool isSwitching() const { return _switching; }
    const std::map<std::string, std::vector<engine::SpritePtr>>& thumbnailImages() const { return _thumbnailImagesDict; }
    const std::map<std::string, engine::SpritePtr>& defaultImages() const { return _defaultImagesDict; }
    bool isBuilt() const { return _built; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    engine::Routine BuildScreen();
    void OnItemTapped(int buttonIndex, int page);

    engine::Fresh<engine::Ref<engine::Image>> _backgroundImage;
    std::map<AppShell::CBNCategory, int> categoryObjectCount;
    std::string currentScene;
    engine::Fresh<std::map<std::string, std::vector<engine::SpritePtr>>> _thumbnailImagesDict;
    engine::Fresh<std::map<std::string, engine::SpritePtr>> _defaultImagesDict;
    AppShell::CBNCategory _currentSelectedCategory{};
    engine::Fresh<engine::Ref<AppShell::CBNButtonHandler>> _currentButtonHandler;
    engine::Fresh<bool> _isFirstTime{true};
    engine::Fresh<bool> _switching{false};
    engine::Fresh<bool> _built{false};
    engine::Fresh<engine::TweenPtr> _rowTween;

    static inline const engine::ResetEntry _reset{"app.cbn-selection", engine::ResetPhase::Settings, [] {
        _topScrollLastIndex = 0;
        _mainScrollLastPos = 0;
        CharacterCount = 5;
        ImageSize = 512;
    }};
};

}  // namespace _Wombrel::ColorByNumber::Scripts
