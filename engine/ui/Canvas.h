// The root of every drawn UI tree.
//
// Rules:
// - A screen-space canvas at the root of the UI (no canvas above it) is driven: its rect covers
//   the window, sized screen / scaleFactor canvas units and scaled by scaleFactor, so its world
//   space is screen pixels with the origin at the bottom left. A CanvasScaler on the same entity
//   sets scaleFactor each frame.
// - Overlay canvases draw at the end of the frame (Phase::Overlay) over everything the cameras
//   drew; camera canvases draw after the cameras (Phase::Render, late). Within one mode, canvases
//   draw by sortingOrder, lowest first (equal orders in creation order), and inside a canvas
//   graphics draw in hierarchy order, so a later sibling covers an earlier one.
// - A canvas under another canvas belongs to it and draws in its hierarchy order, unless
//   overrideSorting is set: then it sorts on its own sortingOrder.
// - A canvas that must stay on top across scenes lives on an entity kept across loads with a high
//   sortingOrder; nothing else is special about it.
// - worldCamera: the camera a ScreenSpaceCamera canvas draws after. Until the renderer's cameras
//   can take canvases, camera canvases fill the window like overlay canvases, drawn below them.
// - WorldSpace canvases are not drawn yet (one warning).
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    Canvas() = default;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// For a nested canvas: sort on its own sortingOrder instead of drawing inside its parent.
    bool overrideSorting = false;
    /// The camera component a ScreenSpaceCamera canvas belongs to (see the rules above).
    Ref<Component> worldCamera;
    float planeDistance = 100;
    /// Canvas units per sprite unit at a scale factor of 1.
    float referencePixelsPerUnit = 100;
    /// Screen pixels per canvas unit of a root screen-space canvas.
    float scaleFactor = 1;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    /// The topmost canvas above (or this one).
    Canvas* rootCanvas() const;
    /// The canvas whose order this one draws and sorts in: itself when it is a root or overrides
    /// sorting, else its parent canvas's.
    Canvas* sortingCanvas() const;
    /// This canvas's mode, or its root canvas's for a nested one.
    RenderMode effectiveRenderMode() const;
    /// The scale factor of the root canvas.
    float effectiveScaleFactor() const;

    /// Runs the scaler and places a root screen-space canvas over the screen.
    void UpdateRect();
    /// UpdateRect on every enabled root canvas.
    static void UpdateAll();
    /// Enabled canvases (active and enabled), in creation order.
    static std::vector<Canvas*> All();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _warnedWorldSpace = false;
};

}  // namespace engine
