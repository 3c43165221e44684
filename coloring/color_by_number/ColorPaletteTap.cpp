/*
 * Announces a pencil pick through two static events, hands the number to the host and animates the
 * picked pencil.
 */
#include "coloring/color_by_number/ColorPaletteTap.h"

#include "coloring/color_by_number/ColorTapHost.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace _Wombrel::ColorByNumber::Scripts {
namespace {
constexpr engine::Vector3 PunchBy{-0.2f, -0.2f, -0.2f};
constexpr float PunchSeconds = 0.5f;
constexpr float GrowSeconds = 0.7f;
}  // namespace

void ColorPaletteTap::OnFirstFrame() { _rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void ColorPaletteTap::SelectCurrentColor() {
    selectedColor.Raise(colorName);
    colorPaletteObject.Raise();
    // Set after colorPaletteObject is raised, because the character handler answers that event by
    // clearing isSelected on its pencils, this one included.
    isSelected = true;
    engine::Log::Info(engine::Str("selected color is ", ColorNameText(colorName)));
    if (ColorTapHost* host = ColorTapHost::Find(*this)) {
        host->SetSelectedColorName(colorName);
        host->PlaySelectButton();
    }
    engine::Ref<engine::Entity> self = entity();
    engine::Tweens::PunchScale(transform(), PunchBy, PunchSeconds, 1, 1)->OnComplete([self] {
        // Runs half a second later, when the pencil may have gone with its picture, hence the
        // check.
        if (self) engine::Tweens::Scale(self->transform(), SelectedScale, GrowSeconds);
    });
}

}  // namespace _Wombrel::ColorByNumber::Scripts
