// Base of everything a canvas draws: a colour, a material, a raycast flag and a mesh in the
// rect's local space.
//
// - The drawn colour is color * the transition tint (CrossFadeColor / CrossFadeAlpha, what
//   Selectables and toggles use) * the alpha of the canvas groups above.
// - A graphic is drawn and raycast only while it is active and enabled and under a canvas.
// - raycastTarget: whether it can be hit by the event system at all; a hit needs the screen
//   point inside the rect (a subclass may narrow that, as Image does with alpha).
// - A null material draws with the shared "UI/Default" material.
#pragma once
#include <memory>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() = default;

    Color color = Color::white();
    bool raycastTarget = true;
    MaterialPtr material;

    RectTransform* rectTransform() const;
    /// The nearest canvas above (or on) this entity.
    Canvas* canvas() const;
    /// Screen pixels per local unit of the canvas this graphic is on (1 without a canvas).
    float canvasScale() const;

    /// Adds the graphic's triangles (local space, vertex colours included).
    virtual void PopulateMesh(UiMesh& mesh) const;
    /// The texture the mesh samples; null draws untextured (white).
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    /// Whether a screen point inside the rect hits; the rect test is done by the raycaster.
    virtual bool HitTest(Vector2 localPoint) const;
    /// The rect test and HitTest.
    bool Raycast(Vector2 screenPoint) const;
    /// Sizes the rect to the content's own size (sprite, texture); nothing by default.
    virtual void SetNativeSize() {}

    /// Tints towards target over duration seconds (0: at once).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    /// Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// The transition tint now (white unless a cross-fade set it).
    Color tint() const;
    /// color * tint, as the vertices get it.
    Color32 vertexColor() const;

    const Material& materialForRendering() const;
    static const MaterialPtr& defaultMaterial();

private:
    Color _fadeFrom = Color::white();
    Color _fadeTo = Color::white();
    double _fadeStart = 0;
    float _fadeDuration = 0;
    bool _fadeUnscaled = true;
};

}  // namespace engine
