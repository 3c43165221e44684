// content/templates/coloring/ColoringPages.h
// The pages of the character coloring screen: every item of every coloring category of the
// picture library as a multi-sprite coloring template.
//
// What ships for page n of a category (Mermaid, 3):
//   template   "Mermaid_3.prefab": the builder's key and the catalog address's file name
//              (Assets/Prefabs/Coloring/Mermaid_3.prefab, label GamePrefabs, kind Template)
//   default    the page coloured in, the sprite "Mermaid_3" at Assets/Sprites/ColoringThumbnails/
//              Mermaid_3.png (label Sprites): what a selection screen shows before the child has
//              saved one of its own
//   tab        "Thumbnail_Mermaid" in the atlas TabAtlas, one friendly picture per category
//
// Rules of the template:
// - The root (named key + "(Clone)") holds one child, "Picture": the library picture's line art
//   as its sprite (100 pixels per unit, as the outline layer is drawn) and the
//   ColoringMultipleSprites that colors it, its UniqueId the page's name. The picture is scaled
//   so that its longer side is PageSide world units at a root scale of 1, centred on the root.
// - Root and picture are on the layer "Character" when the app defines it (the thumbnail renders
//   that layer alone); the parts join it as they are made.
// - The picture is read from the library when the template is instantiated; a page the library
//   cannot give logs an error and leaves the root empty (no coloring component).
#pragma once
#include <array>
#include <string>
#include "app/foundation/selection/Category.h"

namespace content::templates {

struct ColoringCategory {
    AppShell::Category category;
    int count;  // pages 1..count
};

/// The coloring categories with pages in the library, in the selection screen's tab order.
inline constexpr std::array<ColoringCategory, 13> ColoringCategories{{
    {AppShell::Category::Accessories, 20}, {AppShell::Category::Animals, 20},
    {AppShell::Category::BabyZorbel, 20},  {AppShell::Category::Fairy, 20},
    {AppShell::Category::Foods, 20},       {AppShell::Category::GlitterZorbel, 20},
    {AppShell::Category::Mermaid, 24},     {AppShell::Category::Nature, 25},
    {AppShell::Category::Princess, 32},    {AppShell::Category::Underwater, 20},
    {AppShell::Category::Zuzaviv, 20},     {AppShell::Category::Fun, 51},
    {AppShell::Category::Christmas, 10},
}};

/// The tab pictures' atlas.
inline constexpr const char* TabAtlas = "Assets/SpriteAtlas/ColoringTabs.spriteatlas";

/// World units of a page's longer side at a root scale of 1. The screen shows the root at scale
/// 2 and renders its thumbnail at scale 3 into a 15.36-unit square view, which this fills.
inline constexpr float PageSide = 5.12f;

/// "Mermaid_3": the page's picture in the library and its UniqueId.
std::string ColoringPageName(AppShell::Category category, int index);
/// "Mermaid_3.prefab": the template's key, as the coloring screen forms it.
std::string ColoringPageKey(AppShell::Category category, int index);
/// The number of pages of a coloring category; 0 for any other.
int ColoringPageCount(AppShell::Category category);

/// Registers the template of every page of ColoringCategories. Idempotent.
void RegisterColoringPages();

}  // namespace content::templates
