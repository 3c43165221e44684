// app/foundation/safearea/SafeAreaFit.h
#pragma once
#include <string_view>
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine { class RectTransform; }

namespace AppShell {

/// How the screen is held. The desktop never rotates by itself: a window wider than high is
/// landscape, else portrait, so resizing a window across square turns it.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

/// The fitting the safe-area components share. The safe area is a rectangle in screen pixels
/// from the bottom-left corner; on the desktop it is the whole window.
namespace SafeAreaFit {

/// The unsafe margin on each side of the screen.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

engine::Vector2 ScreenSize();
ScreenOrientation CurrentOrientation();
Insets InsetsOf(const engine::Rect& safeArea, engine::Vector2 screen);

/// Pins the panel's anchors on the chosen axes to the safe area, as fractions of the reference
/// size, so the panel spans the safe part of a parent that spans the reference size. The other
/// axis keeps its anchors.
void FitAnchors(engine::RectTransform& panel, const engine::Rect& safeArea, engine::Vector2 reference,
                bool horizontal, bool vertical);

/// "New safe area applied to <name>: x=.., y=.., w=.., h=.. on full extents w=.., h=..".
void LogApplied(std::string_view name, const engine::Rect& safeArea);

}  // namespace SafeAreaFit
}  // namespace AppShell
