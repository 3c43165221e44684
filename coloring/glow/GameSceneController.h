// coloring/glow/GameSceneController.h
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reset.h"
#include "engine/core/Routine.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/cameras/ViewFit.h"
#include "toolkit/cameras/Zoom.h"

namespace ColoringGames {

/// The glow drawing screen's controller: loads the picture chosen on the glow selection screen,
/// runs the tool panels, the zoom toggle, the stickers and the gallery save.
///
/// Rules the screen relies on:
/// - A picture that does not load leaves the screen usable: it is revealed, touch is given back
///   and the panels come in over an empty trace area.
/// - Multi-touch is on while the screen lives and is put back as it was when the screen goes.
/// - Stickers: _stickerParent is the one list of the stickers on the picture, oldest first;
///   m_currentStickers is always its size, so no more than m_maxStickers are ever on screen.
/// - The camera sound and the flash mean the picture reached the gallery; a save that failed
///   plays neither. The gallery gets the file name as the picture's title, never a path.
/// - The camera rests where the whole trace area is seen, as large as it fits beside the top
///   buttons and the tool panel (at their shown places, so their slide never moves it), at every
///   window shape; a resized window puts it there again, unless the child is zooming or a save
///   runs. The zoom's bounds are measured from that view, and the save glides back to it.
class GameSceneController : public engine::Behaviour {
public:
    static constexpr const char* SceneName = "Scene8_NeonColoringScreen";
    static constexpr const char* StickerTemplate = "Prefabs/Sticker";
    static constexpr const char* StickerSprites = "Assets/Sprites/GlowStickers/";
    static constexpr const char* GalleryAlbum = "Glintwick";
    static constexpr const char* ScreenshotsFolder = "/Glintwick/Screenshots/";

    // from the scene content
    engine::Ref<engine::Entity> m_TraceImage;
    engine::Ref<engine::Entity> m_DrawManager;
    engine::Ref<engine::Camera> m_MainCamera;
    bool zoomOn = false;
    engine::Ref<engine::Image> m_ZoomButton;
    engine::Ref<engine::Entity> Permission_Panel;
    engine::Ref<engine::Entity> maxStickers_Panel;
    static inline int m_maxStickers = 6;
    static inline int m_currentStickers = 0;
    std::string disabledColor = "#6D6D6D";
    std::string enabledColor = "#FFFFFF";
    engine::Ref<engine::RectTransform> LowerPanel;
    engine::Ref<engine::RectTransform> TopPanel;
    engine::Ref<engine::Entity> Frame;
    engine::Ref<engine::Image> Flash;
    float lowerPanel_X = -250;
    static inline engine::Event<> selectionChanged;
    engine::Ref<engine::Entity> m_ColorPanel, m_StickerPanel, m_BrushPanel;
    engine::Ref<engine::Entity> m_ColorPanel_selector, m_StickerPanel_selector, m_BrushPanel_selector;
    engine::Ref<engine::Image> m_Current_Color;
    engine::Ref<engine::RectTransform> stickers, brushScale, colors;
    engine::Ref<Zoom> zoom;
    /// The camera sound, played when a picture reached the gallery.
    engine::Ref<engine::AudioSource> cameraSound;

    static inline GameSceneController* Instance = nullptr;

    GameSceneController() = default;

    void ShowTool(const std::string& tool);
    void GameSwitch(const std::string& name);
    void ChangeColorCall(const std::string& trailTemplateKey);
    void Update_Color();
    void Handle_Frame_Logo(bool show);
    void Panels_Enter();
    void Panels_Exit();
    void ExitPanels() { Panels_Exit(); }
    void allowPermission();
    void ShowFlash();
    void addSticker(const std::string& name);
    void DeleteStickers();
    /// Takes one sticker off the picture; false when it was not one of the live stickers.
    bool RemoveSticker(engine::Entity* sticker);
    /// The newest sticker still on the picture, or null.
    engine::Entity* NewestSticker();
    const std::vector<engine::Ref<engine::Entity>>& liveStickers();

    /// "Screenshot" + hour + minute + second (no leading zeros) + ".png".
    static std::string ScreenshotName(int hour, int minute, int second);
    /// The screen's button sound.
    void PlayButton();
    /// True while a gallery save runs.
    bool isSaving() const { return _saving; }
    /// True once the picture load has ended, loaded or not.
    bool isLoaded() const { return _loaded; }
    /// Raised when a save has ended, with whether the picture reached the gallery.
    static inline engine::Event<bool> saveEnded;

    /// Where the camera rests on the window as it is now (see the rules above).
    CameraView RestingView() const;
    /// Where the completion glide ends: the resting view, the whole picture clear of the top
    /// buttons and the tool panel. A fixed close-up ((0, 0) at drawTrail::EndSize) would cut the
    /// picture or hide it under them; it is only the end when no view can be worked out yet.
    CameraView CompletionView() const;
    /// The trace area the child draws on, in world units.
    engine::Rect TraceArea() const;
    /// The window-pixel rects of the top buttons and the tool panel at their shown places.
    std::vector<engine::Rect> Furniture() const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine LoadPicture();
    engine::Routine SaveRoutine(int width, int height);
    engine::Routine FlashRoutine();
    void SetZoom(bool on, bool tint);
    void Tint(const std::string& html);
    void ShowDrawing(bool show);
    void Prune();
    void Refit();
    void Place(const CameraView& view);

    std::vector<engine::Ref<engine::Entity>> _stickerParent;
    engine::Fresh<engine::Ref<engine::AudioSource>> buttonSound;
    engine::Fresh<bool> _multiTouchBefore{true};
    engine::Fresh<bool> _multiTouchTaken{false};
    engine::Fresh<bool> _saving{false};
    engine::Fresh<bool> _loaded{false};
    engine::Fresh<std::optional<CameraView>> _rest;
    engine::Fresh<engine::Vector2> _restWindow;

    static inline const engine::ResetEntry _reset{"coloring.glow-controller", engine::ResetPhase::Settings, [] {
        m_maxStickers = 6;
        m_currentStickers = 0;
        Instance = nullptr;
    }};
};

}  // namespace ColoringGames
