// Tweens of UI and graphics values: a RectTransform's layout, the colour and alpha of a graphic
// (Image, Text, RawImage), a canvas group's alpha, a scroll view's normalized position, a float
// of a material and a camera's orthographic size.
//
// As with the transform tweens, each takes its object as the target, so TweenManager::Kill(obj)
// ends every tween of it, and holds it weakly: once the object (or the material, for a material
// float) is gone the tween stops writing and dies quietly. A null object gives an already-dead
// tween. They start at the next TweenManager update and read their start values then.
//
// The scale of a RectTransform is Tweens::Scale of TransformTweens.h: it is a Transform.
#pragma once
#include <string>
#include "engine/anim/Tweens.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Material.h"

namespace engine {
class Camera;
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace engine::Tweens {

TweenPtr AnchorPos(RectTransform* rt, Vector2 endValue, float duration);
TweenPtr AnchorPosX(RectTransform* rt, float endValue, float duration);
TweenPtr AnchorPosY(RectTransform* rt, float endValue, float duration);
TweenPtr AnchorMin(RectTransform* rt, Vector2 endValue, float duration);
TweenPtr AnchorMax(RectTransform* rt, Vector2 endValue, float duration);
TweenPtr SizeDelta(RectTransform* rt, Vector2 endValue, float duration);

/// The graphic's own colour, alpha included (not the transition tint).
TweenPtr ColorTo(Graphic* g, Color endValue, float duration);
/// Only the alpha of the graphic's colour.
TweenPtr Fade(Graphic* g, float endValue, float duration);
TweenPtr Fade(CanvasGroup* group, float endValue, float duration);

/// 0..1 per axis, as ScrollRect::normalizedPosition.
TweenPtr NormalizedPos(ScrollRect* scroll, Vector2 endValue, float duration);
TweenPtr HorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration);
TweenPtr VerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration);

/// A named float of the material; the material is the target.
TweenPtr MaterialFloat(const MaterialPtr& material, const std::string& property, float endValue, float duration);

TweenPtr OrthoSize(Camera* camera, float endValue, float duration);

}  // namespace engine::Tweens
