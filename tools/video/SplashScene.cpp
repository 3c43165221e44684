/*
 * Builds each frame of a short splash animation as SVG text. The constructor fits the title to the
 * page and scatters the confetti once; after that the drawing methods are const and compute
 * everything from the time, so frames can be made in any order and an index always gives the same
 * picture. Frame turns the index into seconds and lets each layer append its markup to one string,
 * back to front. Positions are in page units with y growing downwards, so negative offsets move
 * things up.
 */
#include "tools/video/SplashScene.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numbers>

namespace splash {
namespace {

// The scene is laid out on a 1024 x 768 page and scaled to the output size.
constexpr double PageW = 1024, PageH = 768;
constexpr double GroundY = 486;
// The fall starts with the feet at 486 - 600 = -114, above the top edge of the page.
constexpr double DropHeight = 600;
constexpr double TitleBaseline = 650;
constexpr double TitleMaxWidth = 900;
// Title times in seconds: letter i starts at 0.62 + 0.055 i and takes 0.32 to pop up, so the
// letter at index 4 starts at 0.84 and is full size at 1.16.
constexpr double FirstLetter = 0.62;
constexpr double LetterStep = 0.055;
constexpr double LetterPop = 0.32;

constexpr const char* Ink = "#2E2457";
// The lengths of both lists are repeated as plain numbers, 6 in Title and 7 in the constructor,
// and have to change together with them.
constexpr const char* LetterColours[] = {"#FF5C9A", "#FF9A3C", "#FFD23F", "#5CCB5F", "#4FC3F7", "#8C6CFF"};
constexpr const char* ConfettiColours[] = {"#FF93BE", "#FFC27F", "#FFE889", "#9DEB7E", "#8FDBFF", "#B8A4FF", "#8FF0D8"};

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// Runs from 0 to 1 but overshoots on the way, peaking near 1.12 at u = 0.56, which gives the
// letters their bounce. It does not clamp, so u must already be in 0..1.
double EaseOutBack(double u) {
    const double c1 = 1.9, c3 = c1 + 1.0;
    double v = u - 1.0;
    return 1.0 + c3 * v * v * v + c1 * v * v;
}

// Flat at both ends and clamped, so a motion multiplied by it starts without a jerk, and times
// before its start give 0.
double Smooth(double u) {
    u = Clamp01(u);
    return u * u * (3.0 - 2.0 * u);
}

std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char* format, ...) {
    // Text past 1023 characters is cut off without notice, so long markup has to be appended
    // directly, as Background does with its gradients.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The result is placed between tags, where a bare '&' or '<' would break the markup. Quotes pass
// through unchanged, so it does not suit attribute values.
std::string Escape(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return std::string(1, c);
    }
}

// A five-pointed star of outer radius 1 centred on the origin.
std::string StarPath() {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is straight up here, and goes on in steps of 36, switching
        // between tips and notches.
        double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        double r = i % 2 == 0 ? 1.0 : 0.48;
        d += Fmt("%s%.3f %.3f ", i == 0 ? "M" : "L", r * std::cos(a), r * std::sin(a));
    }
    return d + "Z";
}

}  // namespace

SplashScene::SplashScene(SvgEmbed mascot, SplashSettings settings) : _mascot(std::move(mascot)), _s(std::move(settings)) {
    // One width per title character is needed, in units of the font size. If the counts differ,
    // the whole list is replaced by a uniform 0.62.
    if (_s.advances.size() != _s.title.size()) _s.advances.assign(_s.title.size(), 0.62);
    double ems = 0;
    for (double a : _s.advances) ems += a;
    // Twenty letters of 0.62 make 12.4 ems, so the size drops to 900 / 12.4 = 72.6 and the left
    // edge falls at 62. Short titles stop at 104, and the lower bound of 1 avoids dividing by zero
    // for an empty title.
    _fontSize = std::min(104.0, TitleMaxWidth / std::max(ems, 1.0));
    _titleLeft = (PageW - ems * _fontSize) / 2.0;

    // A fixed seed gives the same confetti on each run. The draws are taken in sequence, so adding
    // or moving one changes all the pieces after it.
    uint32_t seed = 20240611u;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2 to the 24th stay below 1, so the casts further down yield
        // 0..2 for the shape and 0..6 for the colour and never run past the list.
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < 30; ++i) {
        Confetti c;
        c.x = next() * PageW;
        c.y = next() * PageH;
        c.size = 7 + next() * 9;
        c.speed = 30 + next() * 50;
        c.spin = (next() - 0.5) * 160;
        c.phase = next() * 360;
        c.shape = static_cast<int>(next() * 3);
        c.colour = static_cast<int>(next() * 7);
        _confetti.push_back(c);
    }
}

// Rounding keeps a product that lands just under a whole number from losing a frame.
int SplashScene::FrameCount() const { return static_cast<int>(std::lround(_s.fps * _s.seconds)); }

double SplashScene::LetterTime(size_t i) const { return FirstLetter + LetterStep * static_cast<double>(i); }

void SplashScene::Background(std::string& svg, double t) const {
    svg += "<defs>"
           "<linearGradient id=\"spSky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#6CCBF9\"/><stop offset=\"0.55\" stop-color=\"#BDEBFF\"/>"
           "<stop offset=\"1\" stop-color=\"#EAF6FF\"/></linearGradient>"
           "<radialGradient id=\"spGlow\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">"
           "<stop offset=\"0\" stop-color=\"#FFF7C9\" stop-opacity=\"0.95\"/>"
           "<stop offset=\"1\" stop-color=\"#FFF7C9\" stop-opacity=\"0\"/></radialGradient>"
           "<linearGradient id=\"spHill\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"#9DEB7E\"/><stop offset=\"1\" stop-color=\"#5CCB5F\"/></linearGradient>"
           "</defs>";
    svg += Fmt("<rect width=\"%g\" height=\"%g\" fill=\"url(#spSky)\"/>", PageW, PageH);

    // Slowly turning rays behind the mascot.
    const double cx = PageW / 2, cy = 300, r = 900;
    svg += Fmt("<g transform=\"rotate(%.3f %.1f %.1f)\" fill=\"#FFFFFF\" opacity=\"0.22\">", 14.0 * t, cx, cy);
    // The circle is cut into 16 slices of 22.5 degrees and every second one is drawn, which leaves
    // 8 rays with gaps of equal width. Their length of 900 reaches past the page corners at any
    // rotation.
    for (int i = 0; i < 16; i += 2) {
        double a0 = i * std::numbers::pi / 8, a1 = (i + 1) * std::numbers::pi / 8;
        svg += Fmt("<path d=\"M%.1f %.1f L%.1f %.1f L%.1f %.1f Z\"/>", cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0),
                   cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
    svg += "</g>";
    svg += Fmt("<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"330\" ry=\"300\" fill=\"url(#spGlow)\"/>", cx, cy);

    // Confetti drifting down; it wraps round so the sky never empties.
    static const std::string star = StarPath();
    for (const Confetti& c : _confetti) {
        double span = PageH + 60;
        // Wraps over 828 units, from -30 to 798, so a piece jumps back to the top while it is out
        // of sight. A piece from y = 700 at speed 50 reaches 850 after 3 s, which wraps to 22 and
        // is drawn at -8.
        double y = std::fmod(c.y + c.speed * t, span) - 30;
        // The phase is used as radians here and as degrees for the angle; it merely has to differ
        // between pieces so that they do not sway in step.
        double x = c.x + 14 * std::sin(t * 1.7 + c.phase);
        double angle = c.phase + c.spin * t;
        const char* colour = ConfettiColours[c.colour];
        svg += Fmt("<g transform=\"translate(%.2f %.2f) rotate(%.2f)\">", x, y, angle);
        if (c.shape == 0) svg += Fmt("<circle r=\"%.2f\" fill=\"%s\"/>", c.size * 0.6, colour);
        else if (c.shape == 1)
            svg += Fmt("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"2.5\" fill=\"%s\"/>", -c.size * 0.5,
                       -c.size * 0.3, c.size, c.size * 0.6, colour);
        else svg += Fmt("<path d=\"%s\" transform=\"scale(%.2f)\" fill=\"%s\"/>", star.c_str(), c.size * 0.8, colour);
        svg += "</g>";
    }

    // Two soft hills for Zorbel to land on.
    // Far decorations drop the outline (the look's rule), so the title reads cleanly on them.
    svg += "<ellipse cx=\"180\" cy=\"820\" rx=\"520\" ry=\"300\" fill=\"#7FD468\"/>";
    svg += "<ellipse cx=\"880\" cy=\"840\" rx=\"560\" ry=\"320\" fill=\"url(#spHill)\"/>";
}

// Plays five phases in a row: the fall, a squash on impact, a hop, a smaller squash and an endless
// idle sway. Positive squash makes the figure wider and lower, negative squash makes it taller and
// thinner.
void SplashScene::Mascot(std::string& svg, double t) const {
    double y = 0, squash = 0, tilt = 0;
    const double land = Landing;
    if (t < land) {
        double u = t / land;
        // The square makes the fall speed up as under gravity: halfway through the time the figure
        // is still 450 of the 600 units up.
        y = -DropHeight * (1.0 - u * u);
        squash = -0.08 * u;
    } else if (t < land + 0.14) {
        squash = 0.2 * std::sin(std::numbers::pi * (t - land) / 0.14);
    } else if (t < land + 0.5) {
        double u = (t - land - 0.14) / 0.36;
        // A parabola that is 0 at both ends and 95 units high in the middle, so the hop leaves the
        // ground and returns to it without a jump.
        y = -95 * 4 * u * (1 - u);
        squash = -0.05 * std::sin(std::numbers::pi * u);
    } else if (t < land + 0.62) {
        squash = 0.08 * std::sin(std::numbers::pi * (t - land - 0.5) / 0.12);
    } else {
        double idle = t - land - 0.62;
        // The sway fades in over 0.4 s, so it grows out of the resting pose left by the second
        // squash.
        double ease = Smooth(idle / 0.4);
        y = -7 * (1 - std::cos(2 * std::numbers::pi * idle / 1.25)) / 2 * ease;
        squash = 0.015 * std::sin(2 * std::numbers::pi * idle / 1.25) * ease;
        tilt = 3.0 * std::sin(2 * std::numbers::pi * idle / 1.7) * ease;
    }
    // The shadow shrinks and fades with height: at the full 600 units its half-width is 135 * 0.45
    // = 60.75 and its opacity 0.07. The hop's 95 units give a lift of about 0.16.
    double lift = Clamp01(-y / DropHeight);
    svg += Fmt("<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.2f\" ry=\"%.2f\" fill=\"%s\" opacity=\"%.3f\"/>", PageW / 2, GroundY - 4,
               135 * (1 - 0.55 * lift) * (1 + squash), 22 * (1 - 0.55 * lift), Ink, 0.28 * (1 - 0.75 * lift));
    double h = _s.mascotHeight, w = h * _mascot.width / _mascot.height;
    // The origin is put at the feet, so squashing and tilting work around that point and the
    // figure does not slide or sink into the ground.
    svg += Fmt("<g transform=\"translate(%.2f %.2f) rotate(%.3f) scale(%.4f %.4f)\">", PageW / 2, GroundY + y, tilt,
               1 + squash, 1 - squash);
    // Shifts the picture so that the point mascotFeet of the way down its height, centred across
    // its width, falls on that origin.
    svg += _mascot.Place(-w / 2, -h * _s.mascotFeet, w, h);
    svg += "</g>";
}

void SplashScene::Title(std::string& svg, double t) const {
    // Moves on for spaces and for letters that have not appeared yet, so each letter shows up at
    // its final place and nothing shifts later. A space also uses up a time slot, which makes a
    // short pause between words.
    double x = _titleLeft;
    for (size_t i = 0; i < _s.title.size(); ++i) {
        double advance = _s.advances[i] * _fontSize;
        char c = _s.title[i];
        double start = LetterTime(i);
        if (c != ' ' && t > start) {
            double u = Clamp01((t - start) / LetterPop);
            double scale = std::max(0.0, EaseOutBack(u));
            // The wave lags by 0.55 radians per letter and so travels along the title. It fades in
            // once the pop is over, so the two motions do not add up.
            double bob = 5 * std::sin(2 * std::numbers::pi * t / 1.1 - 0.55 * static_cast<double>(i)) *
                         Smooth((t - start - LetterPop) / 0.4);
            // The letter comes down from 40 units above its line, is 10 above it halfway through
            // and settles at 0.
            double drop = -40 * (1 - u) * (1 - u);
            // The group's origin is the middle of the letter's width, so it grows evenly to both
            // sides; the text itself then starts at minus half the advance.
            double cx = x + advance / 2;
            const char* colour = LetterColours[i % 6];
            std::string glyph = Escape(c);
            svg += Fmt("<g transform=\"translate(%.2f %.2f) scale(%.4f)\" font-family=\"%s\" font-weight=\"bold\" "
                       "font-size=\"%.2f\">",
                       cx, TitleBaseline + bob + drop, scale, _s.fontFamily.c_str(), _fontSize);
            // A soft shadow, the Ink outline under the fill, then the letter itself.
            svg += Fmt("<text x=\"%.2f\" y=\"8\" fill=\"%s\" opacity=\"0.28\" stroke=\"%s\" stroke-width=\"14\" "
                       "stroke-linejoin=\"round\">%s</text>",
                       -advance / 2, Ink, Ink, glyph.c_str());
            // Painting the stroke first lets the fill cover its inner half, so about 6.5 of the 13
            // units remain visible as an outline and the letter keeps its shape.
            svg += Fmt("<text x=\"%.2f\" y=\"0\" fill=\"%s\" stroke=\"%s\" stroke-width=\"13\" stroke-linejoin=\"round\" "
                       "paint-order=\"stroke\">%s</text>",
                       -advance / 2, colour, Ink, glyph.c_str());
            svg += "</g>";
        }
        x += advance;
    }
}

void SplashScene::Sparkles(std::string& svg, double t) const {
    // The phase is a fraction of the 1.1 s cycle, which keeps the four spots from twinkling
    // together.
    struct Spot { double x, y, size, phase; };
    static const Spot spots[] = {{330, 190, 26, 0.0}, {700, 150, 32, 0.35}, {742, 350, 20, 0.6}, {290, 380, 18, 0.8}};
    double start = Landing + 0.1;
    if (t < start) return;
    for (const Spot& s : spots) {
        double k = std::sin(2 * std::numbers::pi * ((t - start) / 1.1 - s.phase));
        // The negative half of the wave is skipped, so a spot shows for 0.55 s and is gone for the
        // next 0.55 s.
        if (k <= 0) continue;
        double r = s.size * k;
        // Four tips at distance r are joined by curves whose control points lie at 0.18 r, which
        // pulls the sides in towards the centre.
        svg += Fmt("<path transform=\"translate(%.1f %.1f) rotate(%.1f)\" d=\"M0 %.2f Q%.2f %.2f %.2f 0 Q%.2f %.2f 0 %.2f "
                   "Q%.2f %.2f %.2f 0 Q%.2f %.2f 0 %.2f Z\" fill=\"#FFF6B0\" stroke=\"#FFD23F\" stroke-width=\"3\"/>",
                   s.x, s.y, 20 * t, -r, r * 0.18, -r * 0.18, r, r * 0.18, r * 0.18, r, -r * 0.18, r * 0.18, -r, -r * 0.18,
                   -r * 0.18, -r);
    }
}

std::string SplashScene::Frame(int index) const {
    double t = index / _s.fps;
    // "slice" scales the page until it covers the output and crops the rest. At 1920 x 1080 the
    // scale is 1.875, so just 576 of the 768 page units in height are seen, from y = 96 to 672;
    // the title's baseline at 650 is still inside.
    std::string svg = Fmt("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"%d\" height=\"%d\" viewBox=\"0 0 %g %g\" preserveAspectRatio=\"xMidYMid slice\">",
                          _s.width, _s.height, PageW, PageH);
    // SVG paints in document order, so this sequence puts the sparkles behind the mascot and the
    // title over both.
    Background(svg, t);
    Sparkles(svg, t);
    Mascot(svg, t);
    Title(svg, t);
    // The first few frames come up out of white, as the app's window opens on white.
    double fade = 1.0 - Clamp01(t / 0.2);
    // Comes last to cover all layers: at 0.1 s it is half transparent, and from 0.2 s on it is
    // left out.
    if (fade > 0) svg += Fmt("<rect width=\"%g\" height=\"%g\" fill=\"#FFFFFF\" opacity=\"%.3f\"/>", PageW, PageH, fade);
    svg += "</svg>\n";
    return svg;
}

}  // namespace splash
