// app/foundation/selection/Category.h
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace AppShell {

// The member names are text too: page keys, thumbnail folders and asset names are built from
// them, so they are spelled exactly as the content spells them.

enum class Category {
    Accessories = 0, Animals, BabyZorbel, Fairy, Foods, GlitterZorbel, Mermaid, Nature, Princess,
    Underwater, Zuzaviv, Fun, Christmas, Recent,
    LTDAccessories = 14, LTDAnimalfaces, LTDBirds, LTDFoods, LTDFruit, LTDInsects, LTDNature, LTDToys,
    LTDUnderwater, LTDVegetable,
    GlowAnimal = 24, GlowBeautyAccessories, GlowFairy, GlowFlower, GlowFood, GlowHalloween,
    GlowUnderwater, GlowZorbelPoses, GlowVehicles, GlowWinter,
    ADs = 34, NailColoring = 35,
};

enum class CBNCategory {
    CBNAnimals = 0, CBNBabyDragon, CBNFood, CBNHouses, CBNInstruments, CBNNature, CBNLandscapes,
    CBNToy, CBNZorbelFaces, CBNPrincess,
};

enum class DecorationCategory { Cake = 0, Donut, Cookies, DecorationPrincess, Zorbel };

/// The member's name; a value outside the enumeration gives its number as text.
std::string ToString(Category c);
std::string ToString(CBNCategory c);
std::string ToString(DecorationCategory c);

/// The member of that exact name.
std::optional<Category> ParseCategory(std::string_view name);
std::optional<CBNCategory> ParseCBNCategory(std::string_view name);
std::optional<DecorationCategory> ParseDecorationCategory(std::string_view name);

}  // namespace AppShell
