// coloring/color_by_number/ColorPaletteTap.h
//
// A numbered pencil of the palette. Its button calls SelectCurrentColor: the host's selected
// number becomes the pencil's, the pencils return to scale 1 and the picked one punches and grows
// to 1.15.
#pragma once
#include "coloring/color_by_number/ColorNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace _Wombrel::ColorByNumber::Scripts {

class ColorPaletteTap : public engine::Behaviour {
public:
    static constexpr float SelectedScale = 1.15f;

    // from the scene content
    ColorNames colorName = ColorNames::None;
    engine::Color color = engine::Color::white();

    /// A pick, with the pencil's number.
    static inline engine::Event<ColorNames> selectedColor;
    /// A pick; the character handler returns every pencil to its idle state.
    static inline engine::Event<> colorPaletteObject;

    bool isSelected = false;

    void SelectCurrentColor();

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
