// A colour picker made of the UI's own widgets: a title, a saturation/value square, a hue bar,
// an optional alpha slider, a preview swatch and an OK button.
//
// - Set startColor, title and showAlpha before the panel's first frame (or call Build); the
//   panel fills its own rect (600 x 760 canvas units by default) with its controls.
// - onColorChanged(color) fires on every change made with the controls; onColorChosen(color) fires
//   when OK is pressed (Choose from code does the same).
// - Without showAlpha the colour is always opaque.
#pragma once
#include <memory>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorSquare.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class ColorPickerPanel : public Behaviour {
public:
    ColorPickerPanel() = default;

    Color startColor = Color::white();
    std::string title = "Colour";
    bool showAlpha = true;
    /// Null: the default text font.
    std::shared_ptr<Font> font;
    WidgetEvent<Color> onColorChanged;
    WidgetEvent<Color> onColorChosen;

    /// Makes the controls (once) and shows startColor.
    void Build();
    bool built() const { return static_cast<bool>(_square); }
    Color color() const;
    /// Moves every control to the colour; fires nothing.
    void SetColor(Color c);
    /// Raises onColorChosen with the colour now.
    void Choose();

    ColorSquare* square() const { return _square.get(); }
    Slider* hueSlider() const { return _hue.get(); }
    Slider* alphaSlider() const { return _alpha.get(); }
    Button* okButton() const { return _ok.get(); }
    Image* preview() const { return _preview.get(); }

protected:
    void OnFirstFrame() override { Build(); }

private:
    void Refresh();
    void Changed();

    // A copy builds its own panel on its first frame.
    Fresh<float> _h{0}, _s{0}, _v{1}, _a{1};
    Fresh<Ref<ColorSquare>> _square;
    Fresh<Ref<Slider>> _hue;
    Fresh<Ref<Slider>> _alpha;
    Fresh<Ref<Button>> _ok;
    Fresh<Ref<Image>> _preview;
    Fresh<Ref<Text>> _title;
    Fresh<TexturePtr> _svTexture, _alphaTexture;
};

}  // namespace engine
