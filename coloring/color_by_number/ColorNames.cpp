/*
 * Converts between plain numbers and enum values, mapping whatever lies outside 1 to 15 to None or
 * 0.
 */
#include "coloring/color_by_number/ColorNames.h"

#include <array>

namespace _Wombrel::ColorByNumber::Scripts {
namespace {
constexpr std::array<std::string_view, ColorNameCount + 1> Names{
    "None", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT",
    "NINE", "TEN", "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN"};
}

// Indexing goes through ColorNumber, so a cast value such as 16 becomes index 0 and reads "None"
// instead of running past the table.
std::string_view ColorNameText(ColorNames name) { return Names[static_cast<size_t>(ColorNumber(name))]; }

ColorNames ColorNameOf(int number) {
    return number >= 1 && number <= ColorNameCount ? static_cast<ColorNames>(number) : ColorNames::None;
}

int ColorNumber(ColorNames name) {
    const int n = static_cast<int>(name);
    return n >= 1 && n <= ColorNameCount ? n : 0;
}

}  // namespace _Wombrel::ColorByNumber::Scripts
