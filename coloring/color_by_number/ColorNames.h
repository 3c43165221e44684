// coloring/color_by_number/ColorNames.h
//
// The numbers of color by number and copy and color. A part and a pencil match when they carry
// the same number; None matches no numbered part.
#pragma once
#include <string_view>

namespace _Wombrel::ColorByNumber::Scripts {

enum class ColorNames {
    None = 0, ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, SIX = 6, SEVEN = 7, EIGHT = 8,
    NINE = 9, TEN = 10, ELEVEN = 11, TWELVE = 12, THIRTEEN = 13, FOURTEEN = 14, FIFTEEN = 15
};

/// How many numbers a picture can use (ONE .. FIFTEEN).
inline constexpr int ColorNameCount = 15;

/// The member's name as written in the log ("ONE" .. "FIFTEEN", "None"); "None" out of range.
std::string_view ColorNameText(ColorNames name);
/// ONE .. FIFTEEN for 1 .. 15, None for anything else (content numbers are trusted no further).
ColorNames ColorNameOf(int number);
/// 1 .. 15 for a numbered value, 0 for None or out of range.
int ColorNumber(ColorNames name);

}  // namespace _Wombrel::ColorByNumber::Scripts
