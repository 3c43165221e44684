// app/foundation/selection/Category.cpp
#include "app/foundation/selection/Category.h"
#include <array>

namespace AppShell {

namespace {
// The position is the value: "Accessories" is 0 and "Animals" is 1, so the order must match the
// enum, and an entry put in the middle shifts those after it. The size is written out: too many
// names fail to compile, while too few leave null pointers that Parse would compare against.
constexpr std::array<const char*, 36> CategoryNames = {
    "Accessories", "Animals", "BabyZorbel", "Fairy", "Foods", "GlitterZorbel", "Mermaid", "Nature",
    "Princess", "Underwater", "Zuzaviv", "Fun", "Christmas", "Recent",
    "LTDAccessories", "LTDAnimalfaces", "LTDBirds", "LTDFoods", "LTDFruit", "LTDInsects", "LTDNature",
    "LTDToys", "LTDUnderwater", "LTDVegetable",
    "GlowAnimal", "GlowBeautyAccessories", "GlowFairy", "GlowFlower", "GlowFood", "GlowHalloween",
    "GlowUnderwater", "GlowZorbelPoses", "GlowVehicles", "GlowWinter",
    "ADs", "NailColoring"};
// Positional like the table above: "CBNFood" stands for value 2.
constexpr std::array<const char*, 10> CBNCategoryNames = {
    "CBNAnimals", "CBNBabyDragon", "CBNFood", "CBNHouses", "CBNInstruments", "CBNNature",
    "CBNLandscapes", "CBNToy", "CBNZorbelFaces", "CBNPrincess"};
constexpr std::array<const char*, 5> DecorationCategoryNames = {"Cake", "Donut", "Cookies", "DecorationPrincess", "Zorbel"};

template <class E, size_t N>
std::string NameOf(const std::array<const char*, N>& names, E value) {
    int i = static_cast<int>(value);
    // A value outside the table comes back as its number, so 40 in the 36-name table gives "40"
    // and no read past the end.
    return i >= 0 && static_cast<size_t>(i) < N ? names[i] : std::to_string(i);
}

template <class E, size_t N>
std::optional<E> Parse(const std::array<const char*, N>& names, std::string_view name) {
    // The match is exact, including case: "Animals" gives 1 and "animals" gives nothing. Numbers
    // are not read, so the "40" that NameOf can return does not parse back.
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<E>(i);
    return std::nullopt;
}
}  // namespace

std::string ToString(Category c) { return NameOf(CategoryNames, c); }
std::string ToString(CBNCategory c) { return NameOf(CBNCategoryNames, c); }
std::string ToString(DecorationCategory c) { return NameOf(DecorationCategoryNames, c); }

// The enum type is named in the call because it appears only in Parse's return type and cannot be
// deduced; the table size can.
std::optional<Category> ParseCategory(std::string_view name) { return Parse<Category>(CategoryNames, name); }
std::optional<CBNCategory> ParseCBNCategory(std::string_view name) { return Parse<CBNCategory>(CBNCategoryNames, name); }
std::optional<DecorationCategory> ParseDecorationCategory(std::string_view name) {
    return Parse<DecorationCategory>(DecorationCategoryNames, name);
}

}  // namespace AppShell
