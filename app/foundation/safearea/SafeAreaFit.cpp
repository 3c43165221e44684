// app/foundation/safearea/SafeAreaFit.cpp
#include "app/foundation/safearea/SafeAreaFit.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace AppShell::SafeAreaFit {

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}

ScreenOrientation CurrentOrientation() {
    // Only these two values are ever returned, so code that compares orientations sees no change
    // when a screen is turned upside down.
    return engine::Screen::width > engine::Screen::height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Insets InsetsOf(const engine::Rect& s, engine::Vector2 screen) {
    // The order follows the fields of Insets: left, bottom, right, top. On a 1000 x 2000 screen, a
    // safe area at (0, 50) of size 1000 x 1850 gives 0, 50, 0 and 2000 - 1900 = 100.
    return {s.x, s.y, screen.x - (s.x + s.width), screen.y - (s.y + s.height)};
}

void FitAnchors(engine::RectTransform& panel, const engine::Rect& s, engine::Vector2 reference, bool horizontal,
                bool vertical) {
    // Starts from the present anchors, so an axis that is not chosen is written back unchanged.
    engine::Vector2 min = panel.anchorMin(), max = panel.anchorMax();
    // A screen of no size (a minimised window) gives no fractions; the anchors stay.
    if (horizontal && reference.x > 0) {
        // With x = 100, width 800 and a reference width of 1000, the anchors become 0.1 and 0.9.
        min.x = s.x / reference.x;
        max.x = (s.x + s.width) / reference.x;
    }
    if (vertical && reference.y > 0) {
        min.y = s.y / reference.y;
        max.y = (s.y + s.height) / reference.y;
    }
    panel.SetAnchors(min, max);
}

void LogApplied(std::string_view name, const engine::Rect& s) {
    engine::Log::Info(engine::Str("New safe area applied to ", name, ": x=", s.x, ", y=", s.y, ", w=", s.width, ", h=", s.height,
                                  " on full extents w=", engine::Screen::width, ", h=", engine::Screen::height));
}

}  // namespace AppShell::SafeAreaFit
