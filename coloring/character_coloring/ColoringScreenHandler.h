// coloring/character_coloring/ColoringScreenHandler.h
// The controller of "Scene5_ColoringGameScreen": one page (character) of the chosen category,
// loaded by key "<Category>_<index>.prefab", handed to the page controller, the undo list and the
// tool panel; prev and next, the camera and complete buttons, confetti, the road to the sticker
// scene, back, the delayed banner and the interstitial after leaving.
//
// Rules:
// - Touch is blocked from the start of a load until the character is wired. A key that names no
//   template, or a template that does not build one coloring picture, unblocks touch, logs and
//   leaves the screen as it was (back still works); the index stays where it was asked.
// - Prev and next keep the index within 1 and PageCount() (the category's pages).
// - The exit slide moves the character on screen, whoever built it, and destroys it at its end.
// - A save of the character's state reads the page in the call and writes its thumbnail and
//   painted picture on the engine's worker; a scene switch and every read of those files wait
//   for the writes, so neither a scene switch nor a character change can cut them off.
// - One camera capture runs at a time; what it hid (and only that) shows again after it.
// - The delayed banner belongs to the screen: it never shows once the screen has gone. The
//   interstitial's delay outlives the screen (it is shown after leaving).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/UnRedoHandler.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Reset.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ColoringGames {

class ColoringScreenHandler : public engine::Behaviour {
public:
    enum class Direction { Left = 0, Right = 1 };

    static constexpr float WorldHeight = 15.36f;
    static constexpr const char* FolderName = "ZuzaviVtickerColoring";
    static constexpr const char* ImagePrefix = "Character";
    static constexpr const char* LayerName = "Character";
    static constexpr int ImageSize = 256;
    static constexpr const char* RootFolder = "Coloring Images";
    static constexpr const char* SceneName = "Scene5_ColoringGameScreen";
    static constexpr const char* StickerScene = "Scene6_ExploreGameScreen";
    /// Seconds of the exit slide of a character that is replaced.
    static constexpr float ExitSeconds = 0.5f;

    // from the scene content
    engine::Ref<engine::Button> prevButton, nextButton;
    engine::Ref<VoskBase::Core::GameTemplates::Coloring::ColoringGameManager> ColoringGame;
    std::shared_ptr<engine::AudioClip> confettiSound;
    std::vector<engine::Ref<engine::ParticleSystem>> confettiList;
    std::vector<engine::Ref<engine::Entity>> screenshotExclusionObjects;
    engine::Ref<VoskBase::Core::GameTemplates::Coloring::UnRedoHandler> _unredoHandler;
    engine::Ref<engine::RectTransform> brushScrollRect, palleteScrollRect;

private:
    engine::Ref<VoskBase::Core::GameTemplates::Coloring::ColoringMultipleSprites> _ColoringManager;
    engine::Fresh<std::vector<engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>>> _loadOperationQueue;
    engine::Ref<engine::Entity> _characterObj;
    engine::Fresh<std::string> _categoryName;
    engine::Fresh<int> _characterIndex{0};
    engine::Fresh<float> _spawnOffset{0};
    engine::Fresh<Direction> _direction{Direction::Left};

public:
    // from the scene content
    std::shared_ptr<engine::Material> fadeMaterial;
    std::shared_ptr<engine::AudioClip> victory;
    engine::Ref<engine::Entity> cameraButton, compeleteButton;

    /// Cleared when a screen is created, set on the road to the sticker scene; the sticker scene
    /// reads and clears it.
    static inline bool openDecorationFromColoring = false;
    /// The page colored last, for the sticker scene.
    static inline int stickerIndexFromColoring = 0;
    /// Raised when a character is wired and the child can color it (tests and benchmarks wait on it).
    static inline engine::Event<> OnCharacterReady;

    ColoringScreenHandler() = default;

    const std::shared_ptr<engine::Material>& FadeMaterial() const { return fadeMaterial; }

    void LoadPrevCharacter();
    void LoadNextCharacter();
    void RefreshNavigationButtons();
    void SaveCurrentCharacterState();
    void Save();
    void OnCompleteButtonClicked();
    void CompleteButtonClicked();
    void OnDrawingComplete();
    void LoadStickerColoring();
    void SaveToGallery();
    void GoBack();

    std::string GetCharacterName() const;
    std::string GetPrevCharacterName() const;
    std::string GetNextCharacterName() const;

    /// The number of pages of the category: the highest n with a template "<category>_<n>.prefab"
    /// listed, at least 1.
    static int PageCount(const std::string& category);
    static std::string GetColoringFolderPath(const std::string& category, const std::string& character);
    static int ReturnDigit(const std::string& text);
    static engine::WaitSeconds WaitDelay(float seconds) { return engine::Wait(seconds); }

    engine::Routine LoadCharacter(std::string characterName);
    engine::Routine CaptureScreen();
    /// The gallery's permission alert: button 0 opens the app's settings.
    static void OnAlertButton(int index);
    static void PlayConfetti(engine::ParticleSystem* particles);

    // For tests and the scene.
    int characterIndex() const { return _characterIndex; }
    const std::string& categoryName() const { return _categoryName; }
    engine::Entity* characterObj() const { return _characterObj.get(); }
    VoskBase::Core::GameTemplates::Coloring::ColoringMultipleSprites* coloringManager() const { return _ColoringManager.get(); }
    bool IsLoading() const { return _loading; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine ShowDelayedBannerAd();
    static void LoadAdDelayed();
    void ChangeCharacter(Direction direction, int step);
    void SaveThumbnail(const std::string& folder, const std::string& fileName);
    void SlideOut(engine::Entity& character, float distance);
    void SetExcludedShown(bool shown);

    engine::Fresh<bool> _loading{false};
    engine::Fresh<std::vector<engine::Ref<engine::Entity>>> _hiddenForCapture;
    engine::Fresh<bool> _capturing{false};
    engine::Fresh<engine::Subscription> _back;

    static inline const engine::ResetEntry _reset{"coloring.character-coloring-screen", engine::ResetPhase::Scene, [] {
        openDecorationFromColoring = false;
        stickerIndexFromColoring = 0;
    }};
};

}  // namespace ColoringGames
