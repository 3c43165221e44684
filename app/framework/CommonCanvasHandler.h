// app/framework/CommonCanvasHandler.h
#pragma once
#include <array>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "app/framework/PanelArt.h"

namespace engine {
class Canvas;
class Entity;
}  // namespace engine

namespace VazeDuzOzadiv {

enum class PanelVisibility { Show = 0, Hide = 1 };

/// The overlay canvas kept across scenes that carries the framework's modal panels: a panel drops
/// in from above or falls out below while a shared backdrop darkens or clears behind it. Touch is
/// blocked for the length of every slide. Panels may stack (the parental gate over the settings):
/// the backdrop stays dark while any of them is up and clears only with the last. A panel's art
/// is held only while it is up (PanelArt): let go in its hidden form, loaded again when it is
/// asked to show, and the slide in starts once it is back, so the panel's first frame on screen
/// is whole.
class CommonCanvasHandler : public engine::Behaviour {
public:
    struct VisibilityState {
        engine::Color PanelColor;
        engine::Vector3 StartPos;
        engine::Vector3 EndPos;
    };

    // from the scene content
    engine::Ref<engine::Canvas> commonCanvas;
    /// Carries an image; its colour is the dimming.
    engine::Ref<engine::Entity> backgroundPanel;

    static constexpr float AnimDuration = 0.5f;
    /// The last handler created.
    static inline engine::Ref<CommonCanvasHandler> Instance;

    CommonCanvasHandler();

    /// The hidden form: the panel's own image transparent, the panel resting 1500 below its place,
    /// its art let go.
    void InitPanel(engine::Entity* panel);
    /// Slides the panel in (Show) or out (Hide); a panel already at the end place is left alone.
    /// A panel whose art was let go starts its slide on the frame its art is back (the latest
    /// slide asked for until then), touch blocked while it waits.
    void SetVisibility(PanelVisibility visibility, engine::Entity* panel);
    /// True while the panel's art is let go (or still coming back).
    bool ArtReleased(engine::Entity* panel) const;

    const VisibilityState& visibilityState(PanelVisibility v) const { return _visibilityStates[static_cast<int>(v)]; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded();
    /// Forgets panels that are gone or were switched off; true when one is still up.
    bool AnyPanelUp();
    struct PanelArtEntry {
        engine::Ref<engine::Entity> panel;
        PanelArt art;
        PanelVisibility wanted = PanelVisibility::Show;  // the slide to make once the art is back
    };
    PanelArtEntry& ArtOf(engine::Entity* panel);

    std::array<VisibilityState, 2> _visibilityStates;
    engine::Fresh<engine::Subscription> _sceneLoaded;
    engine::Fresh<std::vector<engine::Ref<engine::Entity>>> _panelsUp;
    engine::Fresh<std::vector<PanelArtEntry>> _panelArt;
};

}  // namespace VazeDuzOzadiv
