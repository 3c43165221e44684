// Float colour (linear 0..1, straight alpha) and 32-bit RGBA colour.
#pragma once
#include <cstdint>
#include "engine/core/Vector.h"

namespace engine {

// Holds colours in two forms, floats for arithmetic and bytes for compact storage, which convert
// into each other implicitly. The arithmetic operators work channel by channel, alpha included,
// and do not clamp: white plus white gives 2 in all four. Code that needs 0..1 afterwards must
// limit the result itself.
struct Color32;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure 1, 1, 0: green is 235 / 255 and blue is 4 / 255.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // An index other than 0, 1 or 2 reaches alpha, so a wrong index goes unreported.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    static Color Lerp(Color x, Color y, float t);
    static Color LerpUnclamped(Color x, Color y, float t);
    /// Hue, saturation and value each in 0..1.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
    // The weights add up to 1, so white gives 1 and pure green 0.587; alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;
    operator Vector4() const { return {r, g, b, a}; }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "navy"...); false otherwise.
    static bool TryParseHtmlString(const char* text, Color& out);
};

inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
// Tints one colour by another: red times gray gives 0.5, 0, 0 with alpha 1.
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline Color operator/(Color a, float s) { return {a.r / s, a.g / s, a.b / s, a.a / s}; }
bool operator==(Color a, Color b);
inline bool operator!=(Color a, Color b) { return !(a == b); }

// A default Color32 is fully transparent, unlike a default Color, which is opaque black.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// Rounds each channel of the clamped float colour to the nearest byte.
    Color32(Color c);
    // Dividing by 255 makes a full byte exactly 1; 51 becomes 0.2.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32, Color32) = default;
    static Color32 Lerp(Color32 x, Color32 y, float t);
};
// Stops the build if padding or another member ever makes a pixel larger than its four channels.
static_assert(sizeof(Color32) == 4);

}  // namespace engine
