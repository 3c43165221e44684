// content/scenes/SceneKit.h
// The pieces every screen of the shell is built from: a scaled canvas, images and buttons of the
// shipped art, and the small idle motions that keep a screen alive.
#pragma once
#include <functional>
#include <string>
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::kit {

/// The reference screen the shell art is drawn for.
inline constexpr float ReferenceWidth = 2048, ReferenceHeight = 1536;
/// Ink, the colour of every outline and dark text.
inline const engine::Color Ink{46 / 255.f, 36 / 255.f, 87 / 255.f, 1};

/// A screen-space canvas scaled from the reference resolution (match 0.5), taking touches.
engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0);
/// Makes sure touches reach the UI: one event system, kept across scenes.
void EnsureEventSystem();

/// A sprite by catalog address, loaded now; null (logged) when the content lacks it.
engine::SpritePtr LoadSprite(const std::string& address);
/// A sprite of an atlas by catalog address and sprite name.
engine::SpritePtr AtlasSprite(const std::string& atlasAddress, const std::string& name);

/// A rect under parent, anchored at anchor (normalized), its pivot at position from there.
engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
/// A rect stretched over its parent.
engine::RectTransform* MakeStretched(engine::Transform* parent, const std::string& name);
/// An image of the sprite; a zero size takes the sprite's own size.
engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {});
/// A button showing the sprite; the scene binds its click with AddBound.
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size = {});
/// Ink text in a rect.
engine::Entity* MakeText(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color = Ink);

// Idle motions: endless tweens that die with their entity.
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
