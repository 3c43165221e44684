/*
 * Turns two inputs, the tool picked and the plate the magnifier announces, into settings on the
 * brush controller. OnPlate files a plate's colour or sprite under the plate's own type, and
 * SelectTool switches strips and button sizes; both end in Apply, which sends the controller the
 * remembered choice for the current tool. SelectTool called before the first frame just stores the
 * tool, since the starting choices are not copied in yet.
 */
#include "content/scenes/lab/BrushCanvasPanel.h"

#include "coloring/palettes/MagniFierCaster.h"
#include "engine/core/Transform.h"

namespace content::lab {
namespace {
using brush::BrushType;

enum class Strip { Color, Pattern, Glitter };

Strip StripOf(BrushType t) {
    if (t == BrushType::Pattern) return Strip::Pattern;
    if (t == BrushType::Glitter) return Strip::Glitter;
    return Strip::Color;
}

// The chosen tool stands out: a little bigger than the others.
constexpr float ChosenScale = 1.18f;
}  // namespace

void BrushCanvasPanel::OnEnabled() {
    engine::Ref<BrushCanvasPanel> self(this);
    _plateSub = ColoringGames::MagniFierCaster::OnColorPlateSelcted.Add([self](ColoringGames::ColorPlateScript* p) {
        if (self) self->OnPlate(p);
    });
}

void BrushCanvasPanel::OnDisabled() { _plateSub.Remove(); }

void BrushCanvasPanel::OnFirstFrame() {
    _color = startColor;
    _patternColor = startPatternColor;
    _pattern = startPattern;
    _glitter = startGlitter;
    // Set before the SelectTool call below, which would otherwise return early and leave the
    // strips and the controller untouched.
    _started = true;
    SelectTool(_tool);
}

void BrushCanvasPanel::SelectTool(BrushType type) {
    _tool = type;
    if (!_started) return;  // the first frame applies it
    ShowTool();
    Apply();
}

void BrushCanvasPanel::ShowTool() {
    const Strip strip = StripOf(_tool);
    if (colorStrip) colorStrip->SetActive(strip == Strip::Color);
    if (patternStrip) patternStrip->SetActive(strip == Strip::Pattern);
    if (glitterStrip) glitterStrip->SetActive(strip == Strip::Glitter);
    // Button i stands for the brush type whose numeric value is i, so the list must keep the
    // enum's order; a null entry holds its place.
    for (size_t i = 0; i < toolButtons.size(); ++i) {
        if (!toolButtons[i]) continue;
        const float s = static_cast<int>(i) == static_cast<int>(_tool) ? ChosenScale : 1.0f;
        toolButtons[i]->transform()->SetLocalScale({s, s, 1});
    }
}

void BrushCanvasPanel::Apply() {
    brush::BrushController* bc = brushController.get();
    if (!bc) return;
    bc->SetBrushType(_tool);
    switch (_tool) {
        case BrushType::Pattern:
            // A missing sprite leaves the controller's present texture in place; the colour is
            // still set.
            if (_pattern) bc->SetPatternTexture(_pattern);
            bc->SetBrushColor(_patternColor);
            break;
        case BrushType::Glitter:
            if (_glitter) bc->SetPatternTexture(_glitter);
            bc->SetBrushColor(engine::Color::white());
            break;
        case BrushType::Marker:
            if (markerBrush) bc->SetBrushTexture(markerBrush);
            bc->SetBrushColor(_color);
            break;
        // A brush type without its own case paints with the round stamp and the plain colour.
        default:
            if (roundBrush) bc->SetBrushTexture(roundBrush);
            bc->SetBrushColor(_color);
            break;
    }
}

void BrushCanvasPanel::OnPlate(ColoringGames::ColorPlateScript* plate) {
    if (!plate) return;
    // The slot follows the plate's type, not the tool: after pattern plate A and then colour plate
    // B, A again is no change, because _pattern still holds A's sprite.
    engine::Fresh<engine::Ref<ColoringGames::ColorPlateScript>>* last = &_colorPlate;
    if (plate->myPallateType == ColoringGames::MyPallateType::Pallete) last = &_patternPlate;
    if (plate->myPallateType == ColoringGames::MyPallateType::Glitter) last = &_glitterPlate;
    if (last->value().get() == plate) return;  // the ring repeats the plate it rests on
    *last = engine::Ref<ColoringGames::ColorPlateScript>(plate);
    switch (plate->myPallateType) {
        case ColoringGames::MyPallateType::Color:
            _color = plate->myColor;
            break;
        case ColoringGames::MyPallateType::Pallete:
            _pattern = plate->mySprite;
            _patternColor = plate->myColor;
            break;
        case ColoringGames::MyPallateType::Glitter:
            _glitter = plate->mySprite;
            break;
    }
    Apply();
}

}  // namespace content::lab
