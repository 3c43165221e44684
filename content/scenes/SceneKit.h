// content/scenes/SceneKit.h
// The one kit every scene builder and template builder builds its screens with.
//
// Rules:
// - Places and sizes are units of the 2048 x 1536 reference screen the art is drawn for. Every
//   canvas scales that screen to the window so the whole of it stays in view (the smaller of the
//   width and height ratios): a wide window shows more at the sides, a tall one more above and
//   below, never less, so whatever is placed on the reference screen is on screen at any shape, and
//   the art keeps its shape.
// - A rect is placed by an anchor (a normalized point of its parent: TopLeft is {0, 1}) and the
//   position of its centre from that point.
// - Art and sounds are loaded by catalog address, at once. A missing or unreadable one is a fault
//   of the content: it is logged as an error and the piece is built without it (an image without
//   its sprite is a plain block of its colour), so a screen keeps its buttons and its wiring.
// - The host installs the asset loaders before the first scene; the kit installs nothing.
// - Images take no touches. Buttons take them only on their opaque art, so a tap on the clear
//   margin round a round button is no press. MakeBlocker is the one image made to swallow them.
// - An image given no size takes its sprite's own size; art with a border is drawn sliced.
// - The scene binds clicks with AddBound, so a screen that clears a button's listeners keeps the
//   scene's own.
// - A canvas is laid over the window as soon as it is made, so the rects under it know their
//   place on the screen before the first frame.
// - Touches need one event system: a scene builder calls EnsureEventSystem once, before its
//   canvases (the one it makes is created only when the builder returns).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::kit {

/// The reference screen the art is drawn for.
inline constexpr float ReferenceWidth = 2048, ReferenceHeight = 1536;
/// Ink, the colour of every outline and dark text.
inline constexpr engine::Color Ink{46 / 255.f, 36 / 255.f, 87 / 255.f, 1};
/// The face of every text of the app.
inline constexpr const char* FontName = "DejaVuSans-Bold";

// Anchors, as normalized points of the parent.
inline constexpr engine::Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr engine::Vector2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr engine::Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

// ---- content by address --------------------------------------------------------------------

namespace detail {
/// The catalog entry at address; logs an error when there is none.
std::optional<engine::AssetLocation> Locate(const std::string& address);
}  // namespace detail

/// An asset by catalog address, loaded now; null (logged) when the content lacks it.
template <class T>
std::shared_ptr<T> Load(const std::string& address) {
    std::optional<engine::AssetLocation> loc = detail::Locate(address);
    if (!loc) return nullptr;
    std::string error;
    return engine::Assets::LoadNow<T>(*loc, error);  // a failure is logged there, once for the run
}
inline engine::SpritePtr LoadSprite(const std::string& address) { return Load<engine::Sprite>(address); }
/// A sprite of an atlas by the atlas's catalog address and the sprite's name; each atlas is read
/// once and shared by every screen.
engine::SpritePtr AtlasSprite(const std::string& atlasAddress, const std::string& name);

// ---- canvases --------------------------------------------------------------------------------

enum class Touches { Taken, PassThrough };
/// A screen-space canvas scaled from the reference screen, drawn in sortingOrder among the
/// canvases. A canvas under the framework entity is kept across scenes with it.
engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::Transform* parent = nullptr,
                                  Touches touches = Touches::Taken);
/// Makes sure touches reach the UI: one event system, kept across scenes.
void EnsureEventSystem();

// ---- rects and pieces ------------------------------------------------------------------------

/// An empty rect under parent, placed as the rules say.
engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
/// An empty rect stretched over its parent.
engine::RectTransform* MakeStretched(engine::Transform* parent, const std::string& name);
/// An image of the sprite; no size takes the sprite's own.
engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {});
/// An image stretched over its parent (a screen's background, a toggle's check). Unsliced art keeps its
/// aspect by covering the parent, cropped where the shapes differ.
engine::Image* MakeStretchedImage(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite);
/// A clear rect over its parent that swallows every touch (a modal panel's root, a blocker).
engine::Image* MakeBlocker(engine::Transform* parent, const std::string& name);
/// A button showing the sprite.
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {});
/// Centred text in a rect of its own; it takes no touches.
engine::Text* MakeText(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       engine::Color color = Ink);

// ---- idle motions: endless tweens that die with their entity ---------------------------------

/// Bobs up and down by amplitude over period seconds (there and back).
void Bob(engine::Transform* t, float amplitude, float period, float delay = 0);
/// Breathes: scales to scale and back over period seconds.
void Pulse(engine::Transform* t, float scale, float period, float delay = 0);
/// Rocks about its pivot by degrees either side.
void Sway(engine::Transform* t, float degrees, float period, float delay = 0);
/// Drifts sideways from its place to dx and back over period seconds.
void Drift(engine::Transform* t, float dx, float period, float delay = 0);

/// Sky decorations: drifting clouds and a few twinkling stars, placed for the home screen or for
/// the hubs.
enum class Sky { Home, Hub };
void AddSkyDecorations(engine::Transform* parent, Sky sky);

}  // namespace content::kit
