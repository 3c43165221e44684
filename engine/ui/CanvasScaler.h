// Sets the scale factor of the canvas on its entity so content made for one screen size fits
// another.
//
// - ConstantPixelSize: scaleFactor as given.
// - ScaleWithScreenSize: from the screen and the reference resolution by screenMatchMode:
//   MatchWidthOrHeight blends the width ratio and the height ratio in log2 space by
//   matchWidthOrHeight (0 = width, 1 = height), so 0.5 of a screen twice as wide and as high as
//   the reference gives 2; Expand takes the smaller ratio (the whole reference area stays
//   visible), Shrink the larger.
// The content's reference resolution is 2048 x 1536, the default here; the window opens at
// 1024 x 768, a factor of 0.5.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// ConstantPixelSize's factor.
    float scaleFactor = 1;
    Vector2 referenceResolution{2048, 1536};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    /// The factor for a screen of that size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
    /// Applies the factor to the canvas on this entity.
    void Handle();

protected:
    void OnEnabled() override { Handle(); }
};

}  // namespace engine
