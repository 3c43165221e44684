// The splash animation: Zorbel drops in and bounces, the app's name pops up letter by letter, on
// a sunny sky with slowly turning rays and drifting confetti. Each frame is an SVG document.
#pragma once
#include <string>
#include <vector>

#include "tools/video/SvgEmbed.h"

namespace splash {

struct SplashSettings {
    int width = 1024;
    int height = 768;
    double fps = 30.0;
    double seconds = 3.0;
    std::string title = "Zorbel Coloring";
    std::string fontFamily = "DejaVu Sans";
    double mascotHeight = 330;  // px on the page
    double mascotFeet = 1.0;    // where the feet touch, as a fraction of the mascot's height
    /// Advance of each title character in ems (from the font), so letters can move one by one.
    std::vector<double> advances;
};

class SplashScene {
public:
    SplashScene(SvgEmbed mascot, SplashSettings settings);

    int FrameCount() const;
    std::string Frame(int index) const;

    /// When the mascot first lands and when the last letter has popped, for the sound track.
    static constexpr double Landing = 0.42;
    double LetterTime(size_t i) const;

private:
    struct Confetti {
        double x, y, size, speed, spin, phase;
        int shape, colour;
    };
    void Background(std::string& svg, double t) const;
    void Mascot(std::string& svg, double t) const;
    void Title(std::string& svg, double t) const;
    void Sparkles(std::string& svg, double t) const;

    SvgEmbed _mascot;
    SplashSettings _s;
    std::vector<Confetti> _confetti;
    double _fontSize = 96;
    double _titleLeft = 0;
};

}  // namespace splash
