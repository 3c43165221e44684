/*
 * Works out a scale factor from the screen size and writes it to the root canvas on the same
 * entity. A nested canvas is left alone, and changed settings take effect at the next Handle.
 */
#include "engine/ui/CanvasScaler.h"
#include <cmath>
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The ratios and logarithms below need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float rx = screen.x / referenceResolution.x, ry = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float w = Mathf::Clamp01(matchWidthOrHeight);
            // Averaging logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at weight 0.5 give exp2(0) = 1, where a plain average gives 1.25.
            return std::exp2(Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), w));
        }
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
    }
    return 1;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->scaleFactor =
        ComputeScaleFactor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine
