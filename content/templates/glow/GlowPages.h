// content/templates/glow/GlowPages.h
// The glow drawing screen's templates: its pages, the colour trails, the pen and the sticker.
//
// What ships for page n of a glow category (GlowAnimal, 3):
//   template   "GlowAnimal_3.prefab": the builder's key and the catalog address's file name
//              (Assets/Prefabs/Glow/GlowAnimal_3.prefab, label GamePrefabs, kind Template); the
//              screen loads it by the page's name, "GlowAnimal_3"
//   default    the sprite "GlowAnimal_3" at Assets/Sprites/GlowThumbnails/GlowAnimal_3.png, what
//              the glow selection screen shows before the child has saved one of its own: the
//              picture's line art lit as the trace is, on clear (assets/art/lab/glow.cmake)
//
// Rules of the page template:
// - The root holds a sprite renderer showing the picture's trace (TraceSprite): the drawing's
//   box, its longer side GlowPageSide world units, centred on the root, with no frame round it.
// - The picture is the library's "GlowAnimal_3" (the glow sets of assets/pictures/sets.json).
// - A page the library cannot give logs an error and leaves the root without a sprite.
#pragma once
#include <array>
#include <string>
#include "app/foundation/selection/Category.h"
#include "engine/core/Color.h"

namespace content::templates {

/// The glow categories in the selection screen's tab order; 20 pages each.
inline constexpr std::array<AppShell::Category, 10> GlowCategories{
    AppShell::Category::GlowAnimal,     AppShell::Category::GlowFairy,     AppShell::Category::GlowFlower,
    AppShell::Category::GlowFood,       AppShell::Category::GlowHalloween, AppShell::Category::GlowUnderwater,
    AppShell::Category::GlowVehicles,   AppShell::Category::GlowWinter,    AppShell::Category::GlowBeautyAccessories,
    AppShell::Category::GlowZorbelPoses};
inline constexpr int GlowPageCount = 20;
/// World units of a page's longer side: the whole picture shows at the completion view (size 3.2).
inline constexpr float GlowPageSide = 6.2f;

/// The trail colours, in swatch order: template "Trail_<n>" draws colour n (from 1).
inline constexpr std::array<engine::Color, 12> TrailColors{{
    {1.00f, 0.20f, 0.55f, 1}, {1.00f, 0.35f, 0.20f, 1}, {1.00f, 0.78f, 0.10f, 1}, {0.70f, 1.00f, 0.15f, 1},
    {0.15f, 1.00f, 0.45f, 1}, {0.10f, 1.00f, 0.85f, 1}, {0.15f, 0.75f, 1.00f, 1}, {0.30f, 0.40f, 1.00f, 1},
    {0.65f, 0.30f, 1.00f, 1}, {1.00f, 0.30f, 1.00f, 1}, {1.00f, 0.60f, 0.80f, 1}, {1.00f, 1.00f, 1.00f, 1},
}};
/// "Trail_3": the key of the trail template of swatch n.
std::string TrailKey(int swatch);
inline constexpr const char* PenKey = "GlowPen";

/// The glow stickers, as their pictures are named (Assets/Sprites/GlowStickers/<name>.png).
inline constexpr std::array<const char*, 8> GlowStickerNames{"Star", "Heart", "Moon", "Bolt", "Flower", "Butterfly",
                                                              "Rocket", "Smile"};

/// Registers the page, trail, pen and sticker templates. Idempotent.
void RegisterGlowTemplates();

}  // namespace content::templates
