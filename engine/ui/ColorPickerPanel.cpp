/*
 * Builds the picker's controls as child entities and keeps the colour as hue, saturation, value
 * and alpha numbers. A control's event stores its part in those fields and calls Changed, which
 * repaints the textures and the preview and then raises onColorChanged. SetColor goes the other
 * way, from a colour to the fields and on to the controls, through setters that do not notify.
 * Before Build it stores just the numbers, and Build then replaces them with startColor.
 */
#include "engine/ui/ColorPickerPanel.h"
#include "engine/ui/ColorTextures.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int SquareTexels = 64;

// A child rect pinned to the parent's top-left corner at (x, y) below it, of that size.
RectTransform* Place(Transform* parent, const char* name, float x, float y, float w, float h) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({w, h});
    // Callers give y as a distance downwards, while anchored positions grow upwards, so 20 below
    // the top becomes -20.
    rt->SetAnchoredPosition({x, -y});
    return rt;
}

RectTransform* Stretch(Transform* parent, const char* name) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->StretchToParent();
    return rt;
}

RectTransform* Handle(Transform* parent, const SpritePtr& ring, float size) {
    Entity* e = Entity::Create<RectTransform>("Handle", parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->SetSizeDelta({size, size});
    auto* img = e->AddComponent<Image>();
    img->sprite = ring;
    // The ring lies over the area it belongs to; without this it would be the graphic that takes
    // the hit.
    img->raycastTarget = false;
    return rt;
}

// Adds the slider to the area's own entity and puts the ring in a stretched child, which gives the
// handle a parent rect the size of the bar to move in.
Slider* MakeSlider(RectTransform* area, bool vertical, const SpritePtr& ring, float knob) {
    RectTransform* slide = Stretch(area, "Handle Slide Area");
    RectTransform* handle = Handle(slide, ring, knob);
    auto* s = area->entity()->AddComponent<Slider>();
    s->direction = vertical ? Slider::Direction::BottomToTop : Slider::Direction::LeftToRight;
    s->handleRect = handle;
    s->transition = Selectable::Transition::None;
    return s;
}

}  // namespace

Color ColorPickerPanel::color() const {
    Color c = Color::HSVToRGB(_h, _s, _v);
    // _a keeps its value while showAlpha is off; it just does not reach the result.
    c.a = showAlpha ? _a : 1.0f;
    return c;
}

void ColorPickerPanel::Build() {
    // built() looks at _square, so a second call cannot add a second set of controls.
    if (built()) return;
    auto* panel = dynamic_cast<RectTransform*>(transform());
    if (!panel) {
        Log::Error(Str("ColorPickerPanel '", name(), "' needs a RectTransform"));
        return;
    }
    // A 100 x 100 rect whose anchors meet in one point grows to 600 x 760; a stretched rect or
    // another size is kept. The controls sit at fixed offsets for the large size: the lowest row
    // ends at 660 + 70 = 730, which leaves a margin of 30.
    if (panel->sizeDelta() == Vector2(100, 100) && panel->anchorMin() == panel->anchorMax()) panel->SetSizeDelta({600, 760});
    SpritePtr ring = ColorTextures::Ring(32);

    auto* back = entity()->GetComponent<Image>();
    // An Image already on the panel stays as the background with its own colour.
    if (!back) {
        back = entity()->AddComponent<Image>();
        back->color = Color(0.97f, 0.97f, 0.97f, 1);
    }

    RectTransform* titleRt = Place(panel, "Title", 30, 20, 540, 70);
    _title = titleRt->entity()->AddComponent<Text>();
    _title->text = title;
    _title->font = font;
    _title->fontSize = 44;
    _title->alignment = TextAlignment::MiddleCenter;
    _title->color = Color(0.2f, 0.2f, 0.2f, 1);
    _title->raycastTarget = false;

    RectTransform* sq = Place(panel, "Saturation Value", 30, 110, 440, 440);
    auto* sv = sq->entity()->AddComponent<RawImage>();
    _svTexture = Texture2D::Create(SquareTexels, SquareTexels, TextureFormat::RGBA32, false);
    // Clamping keeps texture filtering from mixing in the opposite edge, such as the black bottom
    // row into the bright top one.
    _svTexture->wrapMode = TextureWrapMode::Clamp;
    sv->texture = _svTexture;
    _square = sq->entity()->AddComponent<ColorSquare>();
    _square->handle = Handle(sq, ring, 36);

    RectTransform* hueRt = Place(panel, "Hue", 500, 110, 70, 440);
    auto* hueBack = hueRt->entity()->AddComponent<RawImage>();
    hueBack->texture = ColorTextures::HueStrip(128);
    _hue = MakeSlider(hueRt, true, ring, 40);

    if (showAlpha) {
        RectTransform* alphaRt = Place(panel, "Alpha", 30, 580, 540, 50);
        auto* alphaBack = alphaRt->entity()->AddComponent<RawImage>();
        _alphaTexture = Texture2D::Create(128, 8, TextureFormat::RGBA32, false);
        _alphaTexture->wrapMode = TextureWrapMode::Clamp;
        alphaBack->texture = _alphaTexture;
        _alpha = MakeSlider(alphaRt, false, ring, 40);
    }

    RectTransform* previewRt = Place(panel, "Preview", 30, 660, 200, 70);
    _preview = previewRt->entity()->AddComponent<Image>();
    _preview->raycastTarget = false;

    RectTransform* okRt = Place(panel, "OK", 370, 660, 200, 70);
    auto* okBack = okRt->entity()->AddComponent<Image>();
    okBack->color = Color(0.30f, 0.69f, 0.31f, 1);
    _ok = okRt->entity()->AddComponent<Button>();
    _ok->targetGraphic = okBack;
    RectTransform* okLabel = Stretch(okRt, "Text");
    auto* label = okLabel->entity()->AddComponent<Text>();
    label->text = "OK";
    label->font = font;
    label->fontSize = 40;
    label->alignment = TextAlignment::MiddleCenter;
    label->raycastTarget = false;

    // Comes after all controls exist, since SetColor fills them, and before the listeners are
    // added.
    SetColor(startColor);
    _square->onValueChanged.Add([this](Vector2 v) {
        _s = v.x;
        _v = v.y;
        Changed();
    });
    _hue->onValueChanged.Add([this](float h) {
        _h = h;
        Changed();
    });
    // There is no alpha slider when showAlpha was off at build time.
    if (_alpha)
        _alpha->onValueChanged.Add([this](float a) {
            _a = a;
            Changed();
        });
    _ok->onClick.Add([this] { Choose(); });
}

void ColorPickerPanel::SetColor(Color c) {
    Color::RGBToHSV(c, _h, _s, _v);
    _a = c.a;
    // The controls are null until Build has made them.
    if (!built()) return;
    _square->SetValueWithoutNotify({_s, _v});
    _hue->SetValueWithoutNotify(_h);
    if (_alpha) _alpha->SetValueWithoutNotify(_a);
    Refresh();
}

// Brings the generated images in line with the fields. The square depends on the hue alone, the
// ramp and the preview on the whole colour; the ramp's texture is null without an alpha slider.
void ColorPickerPanel::Refresh() {
    if (_svTexture) ColorTextures::FillSaturationValue(*_svTexture, _h);
    if (_alphaTexture) ColorTextures::FillAlphaRamp(*_alphaTexture, color());
    if (_preview) _preview->color = color();
}

void ColorPickerPanel::Changed() {
    // Repaints first, so a listener that reads the panel finds it already showing the new colour.
    Refresh();
    onColorChanged.Raise(color());
}

void ColorPickerPanel::Choose() { onColorChosen.Raise(color()); }

}  // namespace engine
