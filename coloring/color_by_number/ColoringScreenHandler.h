// coloring/color_by_number/ColoringScreenHandler.h
//
// The color-by-number game "Scene12_ColorByNumberGamePlay": the picture the selection chose,
// loaded by key "<category without CBN><index>.prefab", restored from its progress record and
// slid in; the child picks numbered pencils and taps the parts of that number. When every part is
// colored the palette slides out, the victory plays and the camera button comes down. Delete
// erases the progress and brings the picture back uncolored. Leaving writes the thumbnail for the
// selection screen and schedules the interstitial; the delayed banner shows a second after start.
//
// Rules worth knowing:
// - Touch is blocked from the start of a load until the picture has entered. A key that names
//   no template, or a template without a character handler, unblocks touch, plays the error
//   sound, logs and leaves the screen usable (back, delete of a picture on screen).
// - A part restored as colored shows fully coloured; only the parts still to color are hidden.
// - The neighbour steps (no control of this screen calls them) slide the picture on screen out,
//   save its thumbnail, and re-key GameSelectionManager's page and singleGameName before the
//   load, so the new picture reads and writes its own progress file.
// - One load or delete at a time: a step asked while one runs is ignored.
// - The camera: the buttons leave the screen at once and come back only when the export says it
//   has ended (PaintableScreenshot::sscompleted), after the picture was read; one capture at a time.
// - The delayed banner ends with the screen; the interstitial's delay outlives it.
// - The picture is as large as fits the play area (the view less playInsets), centred in it, at
//   any window size; the thumbnail is still drawn at its own fixed scale, centred on its frame.
#pragma once
#include <memory>
#include <queue>
#include <string>
#include <vector>
#include "app/foundation/singletons/SingletonComponent.h"
#include "coloring/color_by_number/ColorNames.h"
#include "coloring/color_by_number/ColorTapHost.h"
#include "coloring/color_by_number/PictureFit.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Reset.h"
#include "engine/core/Routine.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace _Wombrel::ColorByNumber::Scripts {

class ColorPaletteTap;
class ColoringCharacterHandler;

class ColoringScreenHandler : public AppShell::SingletonComponent<ColoringScreenHandler>, public ColorTapHost {
public:
    enum class Direction { Left = 0, Right = 1 };

    static constexpr const char* SceneName = "Scene12_ColorByNumberGamePlay";
    static constexpr float WorldHeight = 15.36f;
    static constexpr const char* FolderName = "ColorByNumber";
    static constexpr const char* ImagePrefix = "tap";
    static constexpr const char* LayerName = "Character";
    static constexpr int ImageSize = 512;
    static constexpr const char* CBNThumbnailsFolder = "CBNThumbnails";

    std::vector<engine::Ref<ColorPaletteTap>> pensils;
    std::vector<engine::Ref<engine::Entity>> match2;
    // from the scene content
    std::vector<engine::Ref<engine::Entity>> particleSystems;
    engine::Ref<engine::RectTransform> colorScrollRect;

private:
    engine::Fresh<int> _characterIndex{0};
    engine::Fresh<std::string> _categoryName;
    engine::Fresh<std::string> _realCategoryName;
    engine::Fresh<Direction> _direction{Direction::Left};
    engine::Fresh<float> _spawnOffset{0};
    engine::Ref<ColoringCharacterHandler> _characterHandler;
    engine::Fresh<std::deque<engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>>> _loadOperationQueue;
    engine::Ref<engine::Entity> _characterObj;
    engine::Fresh<int> counter{0};
    engine::Fresh<int> count{-1};

public:
    engine::Ref<engine::Camera> MainCamera;
    /// The number of the pencil picked last; kept between visits.
    static inline ColorNames selectedColorName = ColorNames::None;
    static inline engine::Color selectedColor = engine::Color::clear();
    bool isGameOver = false;
    // from the scene content
    engine::Ref<engine::RectTransform> _camera;
    engine::Ref<engine::Button> _delete;
    std::shared_ptr<engine::AudioClip> colorTap, selectButton, swipe, victory;
    /// The ways round the top buttons, the pencil column and the bottom controls (insets of the
    /// view, world units); the picture takes the one where it is largest.
    std::vector<PlayInsets> playAreas;
    float pictureMargin = 0.2f;

    /// Raised when a picture has entered and the child can color it (tests wait on it).
    static inline engine::Event<> OnCharacterReady;

    ColoringScreenHandler() = default;

    void CaptureScreen();
    void DeleteCharacterState();
    void AdjustUIforAd();
    void GetMatchingList();
    void ClearList();
    void HandleParticle(bool on);
    void CameraTwinAnim();
    engine::Routine MiniGameOver();
    void LoadNextCharacter();
    void LoadPrevCharacter();
    void RefreshNavigationButtons() {}
    void ResetPickedColor();
    /// Sizes and centres the picture on screen in the play area and sizes its number badges;
    /// done again whenever the view changes.
    void FitCharacter();

    /// "Animals0.prefab" for Animals and 0.
    std::string GetCharacterName() const;
    std::string GetNextCharacterName();
    std::string GetPrevCharacterName();
    /// "CBNThumbnails/CBNAnimals".
    static std::string GetThumbnailFolderPath(const std::string& categoryName);
    void SaveThumbnail(const std::string& categoryName, const std::string& fileName);
    void SaveCurrentCharacterState();
    engine::Routine LoadCharacter(std::string characterName);
    static engine::WaitSeconds WaitDelay(float seconds) { return engine::Wait(seconds); }

    int Counter() const override { return counter; }
    void Counter(int value) { counter = value; }

    // ColorTapHost
    ColorNames SelectedColorName() const override { return selectedColorName; }
    void SetSelectedColorName(ColorNames name) override { selectedColorName = name; }
    void SetCounter(int value) override { counter = value; }
    void PlayColorTap() override;
    void PlaySelectButton() override;

    // For tests and the scene.
    int characterIndex() const { return _characterIndex; }
    const std::string& categoryName() const { return _categoryName; }
    int partCount() const { return count; }
    engine::Entity* characterObj() const { return _characterObj.get(); }
    ColoringCharacterHandler* characterHandler() const { return _characterHandler.get(); }
    bool IsLoading() const { return _loading; }
    size_t loadedTemplates() const { return _loadOperationQueue.size(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine Start();
    engine::Routine ShowDelayedBannerAd();
    engine::Routine ExitCharacterAnimation();
    void ChangeCharacter(Direction direction, int step);
    void OnBackPressed();
    void OnCaptureEnded();
    void RestoreProgress(engine::Entity& character);
    static void LoadAdDelayed();

    engine::Fresh<bool> _loading{false};
    engine::Fresh<bool> _capturing{false};
    struct FittedView {
        engine::Entity* character = nullptr;
        float width = 0, height = 0, halfHeight = 0, x = 0, y = 0, scale = 0;
        bool operator==(const FittedView&) const = default;
    };
    engine::Fresh<FittedView> _fittedView;  // what the picture was last fitted to
    engine::Fresh<engine::Subscription> _picked, _back, _captured;

    static inline const engine::ResetEntry _reset{"coloring.cbn-screen", engine::ResetPhase::Scene, [] {
        selectedColorName = ColorNames::None;
        selectedColor = engine::Color::clear();
    }};
};

}  // namespace _Wombrel::ColorByNumber::Scripts
