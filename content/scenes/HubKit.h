// content/scenes/HubKit.h
// What the hubs and the lab screen share: the title ribbon, a scroll view of big cards, and the
// butterflies that take turns fluttering.
#pragma once
#include <string>
#include "app/screens/SelectionAnimationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace content::hub {

inline constexpr const char* IconAtlas = "Assets/SpriteAtlas/HubIcons.spriteatlas";
inline constexpr const char* DecorAtlas = "Assets/SpriteAtlas/Decorations.spriteatlas";

/// The screen background, the sky and the title on its ribbon.
void MakeBackdrop(engine::RectTransform* canvas, const std::string& background, const std::string& title);
/// A band across the whole width of the screen, centerY above the middle, that scrolls its
/// content sideways; a drag anywhere in the band scrolls it.
engine::ScrollRect* MakeScrollBand(engine::RectTransform* canvas, const std::string& name, float centerY, float height);
/// A scroll band whose content lays out its cards in `rows` rows (inactive cards leave no gap).
engine::ScrollRect* MakeCardScroll(engine::RectTransform* canvas, int rows, engine::Vector2 cellSize,
                                   engine::Vector2 spacing, float centerY = -110, float height = 1120);
/// A hub card of the icon atlas under the scroll's content, as big as the grid's cells.
engine::Button* MakeCard(engine::ScrollRect* scroll, const std::string& icon);
/// Butterflies and sparkles for the idle animations, on an entity under the canvas; the
/// manager's fields are filled.
/// bottomLift raises the lower pair (above a banner).
AppShell::SelectionAnimationManager* AddIdleAnimations(engine::RectTransform* canvas, float bottomLift = 0);

}  // namespace content::hub
