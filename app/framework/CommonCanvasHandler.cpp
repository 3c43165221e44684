// app/framework/CommonCanvasHandler.cpp
#include "app/framework/CommonCanvasHandler.h"
#include <cmath>
#include "app/framework/PluginManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VazeDuzOzadiv {
namespace {

constexpr float InPlaceTolerance = 0.1f;
constexpr float SlideDistance = 1500;
constexpr const char* MainCameraTag = "MainCamera";

void BlockTouch(bool block) {
    if (PluginManager* pm = PluginManager::Instance.get()) pm->BlockTouch(block);
}

engine::RectTransform* RectOf(engine::Entity* e) {
    return e ? dynamic_cast<engine::RectTransform*>(e->transform()) : nullptr;
}

engine::Image* ImageOf(engine::Entity* e) { return e ? e->GetComponent<engine::Image>() : nullptr; }

}  // namespace

CommonCanvasHandler::CommonCanvasHandler() {
    _visibilityStates[static_cast<int>(PanelVisibility::Show)] = {
        engine::Color(0, 0, 0, 0.75f), engine::Vector3(0, SlideDistance, 0), engine::Vector3(0, 0, 0)};
    _visibilityStates[static_cast<int>(PanelVisibility::Hide)] = {
        engine::Color(0, 0, 0, 0), engine::Vector3(0, 0, 0), engine::Vector3(0, -SlideDistance, 0)};
}

void CommonCanvasHandler::OnCreated() { Instance = this; }

void CommonCanvasHandler::OnFirstFrame() {
    if (backgroundPanel) backgroundPanel->SetActive(false);
    // Held weakly: the event is class-wide and may outlive this handler.
    engine::Ref<CommonCanvasHandler> self = this;
    _sceneLoaded = engine::SceneManager::sceneLoaded.Add([self](engine::Scene, engine::LoadSceneMode) {
        if (self) self->OnSceneLoaded();
    });
}

void CommonCanvasHandler::OnDestroyed() {
    _sceneLoaded.Remove();
    // A show waiting for its art goes with the handler; the touch it blocked comes back.
    for (const PanelArtEntry& e : _panelArt)
        if (e.art.loading()) BlockTouch(false);
}

void CommonCanvasHandler::OnSceneLoaded() {
    if (!commonCanvas) return;
    // The canvas follows the new scene's main camera; an overlay canvas draws without one.
    engine::Entity* cameraEntity = engine::FindWithTag(MainCameraTag);
    if (!cameraEntity) return;
    for (const auto& c : cameraEntity->components()) {
        const std::string type = c->TypeName();
        if (type.size() >= 6 && type.compare(type.size() - 6, 6, "Camera") == 0) {
            commonCanvas->worldCamera = c.get();
            return;
        }
    }
}

bool CommonCanvasHandler::AnyPanelUp() {
    std::erase_if(_panelsUp.value(), [](const engine::Ref<engine::Entity>& p) { return !p || !p->activeInHierarchy(); });
    return !_panelsUp.empty();
}

CommonCanvasHandler::PanelArtEntry& CommonCanvasHandler::ArtOf(engine::Entity* panel) {
    std::erase_if(_panelArt.value(), [](const PanelArtEntry& e) { return !e.panel; });
    for (PanelArtEntry& e : _panelArt)
        if (e.panel.get() == panel) return e;
    return _panelArt.emplace_back(PanelArtEntry{panel, {}, PanelVisibility::Show});
}

bool CommonCanvasHandler::ArtReleased(engine::Entity* panel) const {
    for (const PanelArtEntry& e : _panelArt)
        if (e.panel && e.panel.get() == panel) return e.art.released();
    return false;
}

void CommonCanvasHandler::InitPanel(engine::Entity* panel) {
    const VisibilityState& hidden = visibilityState(PanelVisibility::Hide);
    if (engine::Image* image = ImageOf(panel)) image->color = hidden.PanelColor;
    if (engine::RectTransform* rect = RectOf(panel)) rect->SetAnchoredPosition({hidden.EndPos.x, hidden.EndPos.y});
    if (panel && !panel->activeInHierarchy()) ArtOf(panel).art.Release(panel);
}

void CommonCanvasHandler::SetVisibility(PanelVisibility visibility, engine::Entity* panel) {
    engine::RectTransform* rect = RectOf(panel);
    if (!rect) {
        engine::Log::Warning("CommonCanvasHandler: SetVisibility needs a panel with a rect transform");
        return;
    }
    const bool show = visibility == PanelVisibility::Show;
    const VisibilityState& entry = visibilityState(visibility);

    engine::Ref<engine::Entity> panelRef = panel;
    engine::Ref<CommonCanvasHandler> self = this;
    if (PanelArtEntry& art = ArtOf(panel); art.art.released()) {
        // The slide waits for the art; the latest request is the one made once it is back.
        art.wanted = visibility;
        if (!art.art.loading()) {
            BlockTouch(true);
            art.art.Restore([self, panelRef] {
                if (self && panelRef) self->SetVisibility(self->ArtOf(panelRef.get()).wanted, panelRef.get());
                else BlockTouch(false);
            });
        }
        return;
    }

    // A panel counts as in place only while it is on screen; anchored positions are compared, so
    // the test holds whatever the window size.
    if (panel->activeInHierarchy() && std::fabs(rect->anchoredPosition().y - entry.EndPos.y) <= InPlaceTolerance)
        return;

    // A slide that replaces one still running on the same panel ends the old one first, so its
    // end cannot switch the new one off.
    engine::TweenManager::Kill(rect);
    BlockTouch(true);

    std::erase_if(_panelsUp.value(), [panel](const engine::Ref<engine::Entity>& p) { return p.get() == panel; });
    const bool othersUp = AnyPanelUp();
    if (show) _panelsUp.emplace_back(panel);

    panel->SetActive(true);
    engine::Ref<engine::Entity> background = backgroundPanel;
    engine::Ref<engine::Image> backImage = ImageOf(background.get());
    // The backdrop goes from wherever it is: it starts clear only when it was not up at all, and
    // stays dark while another panel is still up.
    const bool backdropUp = background && background->activeInHierarchy();
    if (background) background->SetActive(true);
    if (backImage) {
        engine::TweenManager::Kill(backImage.get());
        if (!backdropUp) backImage->color = visibilityState(PanelVisibility::Hide).PanelColor;
    }
    const engine::Color backdropTo = show || othersUp ? visibilityState(PanelVisibility::Show).PanelColor
                                                      : visibilityState(PanelVisibility::Hide).PanelColor;
    rect->SetAnchoredPosition({entry.StartPos.x, entry.StartPos.y});

    engine::Ref<engine::RectTransform> rectRef = rect;
    auto move = engine::Tweens::To<engine::Vector2>(
        [rectRef] { return rectRef->anchoredPosition(); }, [rectRef](engine::Vector2 v) { rectRef->SetAnchoredPosition(v); },
        engine::Vector2(entry.EndPos.x, entry.EndPos.y), AnimDuration);
    move->SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack)
        ->SetTarget(rect)
        ->SetAlive([rectRef] { return static_cast<bool>(rectRef); })
        ->OnComplete([show, panelRef, background, self] {
            if (show) return;
            if (panelRef) panelRef->SetActive(false);
            if (self && panelRef) self->ArtOf(panelRef.get()).art.Release(panelRef.get());
            if (background && !(self && self->AnyPanelUp())) background->SetActive(false);
        })
        // OnKill runs however the slide ends, so a panel destroyed mid-slide still gives touch back.
        ->OnKill([] { BlockTouch(false); });

    if (backImage) {
        engine::Tweens::To<engine::Color>([backImage] { return backImage->color; },
                                          [backImage](engine::Color c) { backImage->color = c; }, backdropTo,
                                          AnimDuration)
            ->SetTarget(backImage.get())
            ->SetAlive([backImage] { return static_cast<bool>(backImage); });
    }
}

}  // namespace VazeDuzOzadiv
