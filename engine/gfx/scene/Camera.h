// A camera draws the renderers of its layers into its target: the window's frame by default, or
// targetTexture. Cameras render every frame in depth order (lowest first) in the Render phase,
// each followed by the OnPostRender hooks of the components on its entity (see SceneRendering.h,
// which also holds the rule for skipping frames where nothing changed).
//
// Space conventions: the camera looks along its transform's forward (+z), with +x right and +y up
// on screen. Screen points are pixels of the target with the origin at the bottom left; viewport
// points are 0..1 over the camera's rect; in both, z is the distance in world units in front of
// the camera. worldToCameraMatrix maps into the graphics convention, looking down -z.
#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Layers.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    Camera() = default;
    /// Copies the settings, never the render state.

    bool orthographic = false;
    /// Half the view's height in world units.
    float orthographicSize = 5;
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Render order: lower first.
    float depth = 0;
    /// Layers drawn: bit n for entity layer n.
    uint32_t cullingMask = AllLayers;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    /// Part of the target drawn into, normalized (0, 0, 1, 1 is all of it).
    Rect rect{0, 0, 1, 1};
    /// Null: the window's frame.
    RenderTexturePtr targetTexture;

    /// The target this camera draws into now (targetTexture, else the window), or null.
    RenderTexture* activeTarget() const;
    /// Width over height of the viewport, unless set.
    float aspect() const;
    void SetAspect(float a) { _aspect = a; }
    void ResetAspect() { _aspect = -1; }
    /// The viewport in target pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane through the point (unit direction).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    /// Every setting of the other camera, and its world position and rotation.
    void CopyFrom(const Camera& other);
    /// Renders now, into the target, with the post-render hooks; works while disabled too.
    void Render();

    /// The first enabled camera (on an active entity) tagged "MainCamera", or null.
    static Camera* main();
    /// Enabled cameras on active entities, in scene order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

private:
    void CopySettings(const Camera& o);
    float _aspect = -1;
};

}  // namespace engine
