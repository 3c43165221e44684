// Paint on the texture of a sprite: one PaintManager per painted object.
//
//     auto* pm = part->AddComponent<engine::PaintManager>();
//     pm->objectForPainting = part;                       // the entity with the SpriteRenderer
//     pm->material = std::make_shared<engine::Material>("AlphaMaskPaint");
//     pm->material->SetTexture("_MaskTex", mask);         // paint shows only inside the mask
//     pm->shaderTextureName = "_MainTex";
//     ... a frame later pm->initialized() is true ...
//     pm->brush().color = engine::Color::red();  pm->brush().size = 0.5f;   // world units
//     pm->paintObject().processInput = true;     // the pointer paints it (PaintInput)
//     pm->paintObject().DrawPoint(screenPos);    // or stamp by hand
//     pm->paintObject().FinishPainting();        // one undo state
//     pm->undo().Undo();
//     std::vector<engine::Color32> px = pm->ReadPixels();   // sprite-texture sized
//
// Rules:
// - Initialization (on the first frame that finds the object's sprite, or Init()) makes the
//   layer at the size of the sprite's texture, starting as a copy of it, and shows it through a
//   copy of `material` (its "_MaskTex" read at that moment) on the object's renderer: the
//   renderer's material becomes that copy, drawing the layer's texture as shaderTextureName
//   instead of the sprite's. Managers that share a source material each show their own layer.
// - Only the opaque bounds of the mask (else of the starting picture) are kept in memory; the
//   rest reads clear. Read-back gives the full size anyway.
// - Init() again drops the layer and its undo states and starts over from the sprite.
// - brush() is SharedBrush() while sharedBrush is on, the manager's own brush otherwise.
// - Strokes: press, hold (move) and release at screen positions go through the main camera onto
//   the object's sprite rect; a move stamps evenly spaced dabs along the segment, so a fast
//   stroke has no gaps. A stroke's changes reach the texture at once (the frame the pointer moved).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/paint/Brush.h"
#include "engine/paint/PaintLayer.h"
#include "engine/paint/PaintObject.h"

namespace engine {

class Entity;
class SpriteRenderer;

enum class PaintToolKind { Brush, Fill, Gradient };

/// The brush tool's pattern: while on, dabs paint the pattern texture tiled in the object's
/// texel space (patternScale texels per pattern pixel), tinted by the brush colour.
struct BrushToolSettings {
    bool usePattern = false;
    TexturePtr patternTexture;
    Vector2 patternScale{1, 1};
};

class PaintManager;

/// The current tool and what the tools share.
class PaintTools {
public:
    PaintToolKind current = PaintToolKind::Brush;
    BrushToolSettings brushTool;
    bool currentIsBrush() const { return current == PaintToolKind::Brush; }

    /// Fills the whole layer with a colour (one undo state when recording).
    void FillWithColor(Color c);
    /// A linear gradient between two texel points (one undo state when recording).
    void DrawGradient(Vector2 fromTexel, Vector2 toTexel, Color a, Color b);

private:
    friend class PaintManager;
    PaintManager* _owner = nullptr;
};

class PaintManager : public Behaviour {
public:
    // set before the first frame
    /// The entity with the SpriteRenderer to paint; empty: this entity.
    Ref<Entity> objectForPainting;
    /// The material that shows the paint (shader e.g. "AlphaMaskPaint", "_MaskTex" its mask).
    MaterialPtr material;
    std::string shaderTextureName = "_MainTex";
    bool sharedBrush = false;

    bool initialized() const { return static_cast<bool>(_layer); }
    /// Makes the layer anew from the object's sprite; false (logged) without one.
    bool Init();
    /// For an object that shows only its paint: once the layer holds the starting picture and
    /// the mask, its sprite becomes a trimmed sprite over the layer's own texture (the same
    /// rect, pivot and pixels per unit) and the materials let the mask texture go, so neither
    /// the sprite's full texture nor the mask need stay. A later Init starts from the paint
    /// shown then, in the same mask. False before initialization.
    bool TrimSprite();

    Brush& brush() { return sharedBrush ? SharedBrush() : _brush; }
    Brush& ownBrush() { return _brush; }
    PaintTools& tools();
    PaintObject& paintObject();
    /// The layer's undo states; one object for the manager's life, so its settings, commit count
    /// and listeners outlive Init (which drops the states themselves).
    UndoStates& undo();
    PaintLayer* layer() { return _layer.get(); }
    const PaintLayer* layer() const { return _layer.get(); }

    /// The painted result, width x height of the sprite's texel space, clear outside the crop.
    std::vector<Color32> ReadPixels() const;
    int width() const;
    int height() const;

    /// The copy of `material` the renderer draws with (null before initialization).
    const MaterialPtr& shownMaterial() const { return _shown; }
    /// The renderer it shows through (null before initialization or when it went).
    SpriteRenderer* renderer() const;
    /// Texel-space position of a screen point through the main camera; false when off the
    /// object's plane.
    bool ScreenToTexel(Vector2 screen, Vector2& texel) const;
    /// Brush radius in texels for a world size.
    float SizeToTexels(float size) const;

    /// Every live, initialized paint manager (scene order).
    static std::vector<PaintManager*> All();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Show();

    Brush _brush;
    Fresh<std::unique_ptr<PaintLayer>> _layer;
    Fresh<std::unique_ptr<PaintObject>> _object;
    Fresh<std::unique_ptr<PaintTools>> _tools;
    Fresh<std::unique_ptr<UndoStates>> _undo;
    Fresh<float> _ppu{100.0f};
    Fresh<bool> _maskApplied{false};
    Fresh<MaterialPtr> _shown;
};

/// The entity a manager paints (objectForPainting, else its own).
Entity* PaintTarget(const PaintManager& pm);

}  // namespace engine
