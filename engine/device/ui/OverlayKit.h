// Building blocks of the device's own panels (alerts, the consent form, ad placeholders): each
// lives on an overlay canvas of its own, kept across scene loads and sorted above anything the
// app draws, laid out in the app's reference units (2048 x 1536, matching width and height
// equally), with DejaVu Sans Bold text.
//
// Panels and buttons are rounded shapes tinted with a colour. When the content catalog lists the
// shipped UI art for them, that art replaces the plain shape once it has loaded; until then (and
// in tests, which run without content) the plain shape shows.
#pragma once
#include <memory>
#include <string>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class Button;
class Canvas;
class Font;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace engine::device::ui {

/// Sorting orders of the device canvases, far above the app's own, alerts on top.
namespace SortOrder {
inline constexpr int Banner = 30000;
inline constexpr int Fullscreen = 30100;
inline constexpr int Consent = 30200;
inline constexpr int Alert = 30300;
}  // namespace SortOrder

namespace Palette {
inline const Color Backdrop{0.05f, 0.08f, 0.18f, 0.55f};
inline const Color Panel{1.0f, 0.98f, 0.92f, 1.0f};
inline const Color Ink{0.20f, 0.22f, 0.36f, 1.0f};
inline const Color Agree{0.30f, 0.72f, 0.36f, 1.0f};
inline const Color Decline{0.92f, 0.36f, 0.42f, 1.0f};
inline const Color Neutral{0.26f, 0.62f, 0.92f, 1.0f};
inline const Color AdFill{0.96f, 0.86f, 0.36f, 1.0f};
inline const Color AdBadge{0.95f, 0.55f, 0.15f, 1.0f};
}  // namespace Palette

/// Reference resolution of the overlay canvases, the app's own.
inline constexpr Vector2 ReferenceResolution{2048, 1536};

/// A root overlay canvas (with a scaler and a raycaster) on an entity kept across scene loads.
/// Makes sure an event system exists, so its buttons can be pressed.
Canvas* MakeOverlayCanvas(const std::string& name, int sortingOrder);

/// A rect under parent, anchored at the normalized point `anchor` (pivot there too), offset by
/// position and sized size.
RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
/// A rect covering all of its parent.
RectTransform* MakeStretched(Transform* parent, const std::string& name);

/// A rounded, tinted panel; art: a catalog address of a sliced sprite to use once loaded ("" none).
Image* MakePanel(RectTransform* rect, Color color, const std::string& art = "");
/// Centred bold words over the whole of parent.
Text* MakeLabel(Transform* parent, const std::string& name, const std::string& words, int fontSize,
                Color color = Palette::Ink);
/// A rounded button with a centred white label.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color, const std::string& art = "");

/// The white rounded shape (nine-sliced) every plain panel and button is drawn with.
const SpritePtr& RoundedSprite();
/// DejaVu Sans Bold, or null (and the default font) when it is not installed.
std::shared_ptr<Font> BoldFont();

}  // namespace engine::device::ui
