// coloring/glow/drawTrail.h
#pragma once
#include <string>
#include <vector>
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reset.h"
#include "engine/core/Routine.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace ColoringGames {

/// Turns a finger on the trace area into glowing trails: a stroke starts only on a press that
/// hits the trace area and nothing else, follows the finger while its pen stays on the area and
/// ends when the finger lifts. Every trail stays on the picture, oldest first in drawnTrails.
///
/// Rules the screen relies on:
/// - One stroke at a time, class-wide (obj, penObj, Up).
/// - Undo, back and delete-all destroy trails; destroyed ones stay listed until an undo drops
///   them, and an entry destroyed this frame still exists until the frame ends.
/// - The completion glide (AfterComplete) brings the camera to the whole picture in half a second
///   (GameSceneController::CompletionView: the resting view of the window), then plays the
///   finishing sound now and again 5 s later.
class drawTrail : public engine::Behaviour {
public:
    static constexpr float EndSize = 3.2f;
    static constexpr const char* TraceImageName = "TraceImage";
    static constexpr const char* UiLayerName = "UI";

    // from the scene content
    /// The key of the trail template of the current colour; its name ends in "_" + swatch number.
    std::string trailTemplate;
    std::string penTemplate;
    engine::Ref<engine::Entity> traceImage;
    engine::Color DotColor = engine::Color::white();
    std::vector<engine::Ref<engine::Image>> colors;
    engine::Ref<engine::ScrollRect> scrollRectColor;
    engine::Ref<engine::ScrollRect> scrollRectSticker;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Entity> currentColorSelected;
    engine::Ref<engine::AudioSource> audioSource;
    int sortingOrderIndex = 0;
    float trailWidth = 0.13f;

    static inline drawTrail* Instance = nullptr;
    static inline engine::Ref<engine::Entity> obj;
    static inline engine::Ref<engine::Entity> penObj;
    static inline bool Up = true;

    std::vector<engine::Ref<engine::Entity>> drawnTrails;

    drawTrail() = default;

    void changeColor(const std::string& trailTemplateKey);
    void ChangeWidth(float width) { trailWidth = width; }
    void UndoTrail();
    void DeleteAllDrawing();
    void ScrollControl(float force);
    void ScrollControlSticker(float force);
    void AfterComplete();
    void GoBack();
    void OnBackPressed();

    /// Trails still on the picture (drawnTrails may hold destroyed entries until an undo).
    int LiveTrails() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine On_Game_Complete();
    void PlayClick();
    engine::Vector3 PointerWorld() const;
    static engine::Vector2 PointerScreen();
    void DropMissing();

    engine::Fresh<engine::Subscription> _back;

    static inline const engine::ResetEntry _reset{"coloring.glow-trail", engine::ResetPhase::Settings, [] {
        Instance = nullptr;
        obj = nullptr;
        penObj = nullptr;
        Up = true;
    }};
};

}  // namespace ColoringGames
