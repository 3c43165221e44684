/*
 * Wires the panel's buttons, builds the swatch rows and turns taps into the brush state that
 * painting uses. OnCreated binds and builds, OnEnabled and OnDisabled attach and detach the event
 * listeners, and the first frame selects the pencil through the same handler a tap uses. A tool
 * handler first runs ChangeScaleAndColor, then sets stamp, sound and the managers' brush data; a
 * swatch handler later changes only colour or pattern. ChangeColor carries the colour on to the
 * particle controller. UseManager moves the brush data from one character to the next.
 */
#include "coloring/palettes/RightPanelItems.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include "app/framework/PluginManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/palettes/ColorPickerManger.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/palettes/MagniFierCaster.h"
#include "coloring/palettes/PaletteRecords.h"
#include "coloring/palettes/ParticleSystemController.h"
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/HistoryController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Gallery.h"
#include "engine/device/ui/Alerts.h"
#include "engine/paint/Brush.h"
#include "engine/paint/PaintManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftShadow.h"

namespace PaintingGame {

namespace {
using VoskBase::Core::GameTemplates::Coloring::ColoringGameManager;

constexpr const char* ColorMode = "color";
constexpr const char* PatternMode = "pattern";
// Unlike the two modes above, this one is kept in _newModes and not in the game manager's
// currentMode; the spray tool sets currentMode to "pattern".
constexpr const char* SprayMode = "spray";
constexpr const char* PaintBrushSound = "paintbrush";
constexpr const char* PatternSound = "patterncolor";
constexpr const char* GlitterSound = "glitterpen";
constexpr const char* EraserSound = "eraser";
constexpr const char* SpraySound = "paintspray";
constexpr const char* BucketSound = "bucketfill";
// The same text as the pattern tool's sound, so soundName alone cannot tell these two tools apart.
constexpr const char* RealisticSound = PatternSound;
const engine::Vector3 PunchRotation{0, 0, 180};

// May be null, so every use tests the pointer before calling through it.
VazeDuzOzadiv::PluginManager* Plugin() { return VazeDuzOzadiv::PluginManager::Instance.get(); }

/// The number a sprite's name reads as, whole; nothing for "", "a", "3b" or a number too big. A
/// sprite taken from an atlas is a copy named "<name>(Clone)": it reads as its original.
std::optional<int> NameNumber(std::string_view name) {
    // The suffix goes first, so "12(Clone)" reads as 12, while "(Clone)" alone becomes empty and
    // gives nothing.
    constexpr std::string_view CloneSuffix = "(Clone)";
    if (name.ends_with(CloneSuffix)) name.remove_suffix(CloneSuffix.size());
    int value = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, value);
    // Parsing stops at the first character that is no digit, so "3b" yields 3 with the end not
    // reached; the at != end test is what rejects it. A number too big for int comes back as an
    // error.
    if (name.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A missing sprite gives a null texture, so callers need no test of their own.
engine::TexturePtr TextureOf(const engine::SpritePtr& sprite) { return sprite ? sprite->texture() : nullptr; }

void SetShadow(engine::Button& button, bool on) {
    if (auto* shadow = button.GetComponent<engine::SoftShadow>()) shadow->SetEnabled(on);
}

engine::Image* ImageOf(engine::Button& button) { return button.GetComponent<engine::Image>(); }
}  // namespace

// Runs f on each manager still alive. The slot that UseManager(nullptr) leaves empty is passed
// over, so the tool handlers also work while no character is on screen.
template <class F>
void RightPanelItems::EachManager(F f) {
    for (const engine::Ref<Manager>& manager : _coloringManger)
        if (manager) f(*manager);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void RightPanelItems::OnCreated() {
    instance = this;
    // Stamp and sound get defaults here, so both hold something usable before OnFirstFrame selects
    // the pencil.
    SetStamp(defaultBrush);
    soundName = PaintBrushSound;
    // ChangeScaleAndColor scales these buttons, and a rect scales about its pivot. Centring the
    // pivot makes a selected button grow evenly on all sides instead of drifting from its place.
    // The picker button is left out because it is never selected that way.
    for (engine::Button* b : {pencilBtn.get(), watercolorBtn.get(), crayonBtn.get(), patternBtn.get(), brushBtn.get(),
                              fillBtn.get(), glitterBtn.get(), eraserBtn.get(), realisticBtn.get()})
        if (b)
            if (auto* rt = dynamic_cast<engine::RectTransform*>(b->transform())) rt->SetPivot({0.5f, 0.5f});
    BindTools();
    BuildPalettes();
}

void RightPanelItems::OnEnabled() {
    // The listener holds a Ref and tests it, since the event is static and does not belong to this
    // panel.
    engine::Ref<RightPanelItems> self(this);
    _plateListener = ColoringGames::MagniFierCaster::OnColorPlateSelcted.Add([self](ColoringGames::ColorPlateScript* plate) {
        if (self) self->OnPlate(plate);
    });
    // Needs nothing of the panel: the current particle controller is looked up at each change of
    // colour, so one that appears later is still reached.
    _particleListener = ChangeColor.Add([](engine::Color color) {
        if (auto* particles = ColoringPlugin::ParticleSystemController::Instance.get()) particles->ChangeParticleColor(color);
    });
}

void RightPanelItems::OnDisabled() {
    // Both events are static and outlive the panel, so a subscription left in place would go on
    // firing after it is disabled.
    _plateListener.Remove();
    _particleListener.Remove();
}

// Nothing is selected yet, so the handler's guard lets this through and the pencil gets its
// animation, stamp, mode and sound just as on a tap.
void RightPanelItems::OnFirstFrame() { OnPencilColorPaletteClicked(true, false, pencilBtn.get(), _brushPicker, ""); }

void RightPanelItems::OnDestroyed() {
    // A newer panel may already have taken instance, in which case it must stay.
    if (instance.get() == this) instance = nullptr;
}

void RightPanelItems::BindTools() {
    engine::Ref<RightPanelItems> self(this);
    // Skips buttons the scene does not supply. The click handler keeps a Ref to the panel, so a
    // click after the panel is gone does nothing.
    auto bind = [&self](engine::Button* button, std::function<void(RightPanelItems&)> f) {
        if (button) button->onClick.Add([self, f] { if (self) f(*self); });
    };
    bind(pencilBtn.get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(true, false, p.pencilBtn.get(), p._brushPicker, ""); });
    bind(watercolorBtn.get(), [](RightPanelItems& p) {
        p.OnPencilColorPaletteClicked(true, false, p.watercolorBtn.get(), p._brushPicker, "watercolor");
    });
    bind(crayonBtn.get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(true, false, p.crayonBtn.get(), p._brushPicker, "crayon"); });
    bind(fillBtn.get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(false, true, p.fillBtn.get(), p._brushPicker, ""); });
    // With both flags false the handler takes its last branch, the spray one.
    bind(brushBtn.get(), [](RightPanelItems& p) { p.OnPencilColorPaletteClicked(false, false, p.brushBtn.get(), p._brushPicker, SprayMode); });
    bind(patternBtn.get(), [](RightPanelItems& p) { p.OnPatternAndGlitterButtonClicked(true, p.patternBtn.get()); });
    bind(glitterBtn.get(), [](RightPanelItems& p) { p.OnGlitterButtonClicked(false, p.glitterBtn.get()); });
    bind(realisticBtn.get(), [](RightPanelItems& p) { p.OnRealisticStickerButtonClicked(true, p.realisticBtn.get()); });
    bind(eraserBtn.get(), [](RightPanelItems& p) { p.OnEraserButtonClicked(); });
    bind(pickerBtn.get(), [](RightPanelItems& p) { p.OnPicker(); });
}

// ---- palettes -----------------------------------------------------------------------------------

void RightPanelItems::BuildPalettes() {
    // A list given without an atlas is kept as it is.
    if (colorPaletteListAsset && colorPaletteListAsset->spriteAtlas) colorPaletteListAsset->LoadTheColorsFromAtlas();
    // Sprites given in the scene win; the folder is read only when there are none.
    if (colorPalette.empty()) colorPalette = engine::Resources::LoadAll<engine::Sprite>(ColorsFolder);

    // Swatch i shows sprite i and paints colour i, so sprites whose names are not numbers cannot
    // take a place, and a swatch past the end of the colour list would have nothing to paint.
    std::vector<std::pair<int, engine::SpritePtr>> numbered;
    for (const engine::SpritePtr& sprite : colorPalette) {
        if (!sprite) continue;
        if (std::optional<int> n = NameNumber(sprite->name)) numbered.emplace_back(*n, sprite);
        else engine::Log::Warning(engine::Str("RightPanelItems: colour sprite '", sprite->name, "' is not numbered, skipped"));
    }
    // Sorts by value, not by text: "10", "2", "1" become 1, 2, 10, where a text sort would put 10
    // before 2. Being stable, it keeps sprites with equal numbers in the order they were listed.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<engine::Color> none;
    // Without a colour list this refers to the empty vector, so the cut below leaves no colour
    // swatches at all.
    const std::vector<engine::Color>& colors = colorPaletteListAsset ? colorPaletteListAsset->colorPaletteList : none;
    if (numbered.size() > colors.size())
        engine::Log::Warning(engine::Str("RightPanelItems: ", numbered.size(), " colour sprites but ", colors.size(),
                                         " colours; the rest are left out"));
    colorPalette.clear();
    for (auto& entry : numbered) colorPalette.push_back(entry.second);
    // Drops the sprites past the last colour, which keeps colors[i] in range in the loop below.
    // With 12 numbered sprites and 10 colours, swatches 0 to 9 are made.
    colorPalette.resize(std::min(colorPalette.size(), colors.size()));

    engine::Ref<RightPanelItems> self(this);
    if (colorSwatchTemplate && colorParent) {
        for (size_t i = 0; i < colorPalette.size(); ++i) {
            engine::Entity* copy = engine::Instantiate(colorSwatchTemplate->entity(), colorParent.get());
            copy->SetName(std::to_string(i));
            // Switched on explicitly, so the template itself can sit inactive in the scene.
            copy->SetActive(true);
            auto* button = copy->GetComponent<engine::Button>();
            if (auto* image = copy->GetComponent<engine::Image>()) image->sprite = colorPalette[i];
            // Copied, so the click handler below does not depend on the list the reference points
            // to.
            const engine::Color color = colors[i];
            if (auto* plate = copy->GetComponent<ColoringGames::ColorPlateScript>()) plate->Init(color);
            // A copy without a button still shows its colour and keeps its plate, so OnPlate can
            // pick it even though it takes no clicks.
            if (!button) continue;
            engine::Ref<engine::Button> ref(button);
            button->onClick.Add([self, ref, color] {
                // The click can come after the panel or the swatch is gone, so both are tested
                // before use.
                if (!self || !ref) return;
                self->SnapTo(ref->transform());
                if (auto* plugin = Plugin()) plugin->PlaySound(self->_brushPicker);
                self->Cb_OnColorPaletteClicked(ref.get(), color);
            });
        }
    }
    BuildImagePalette(palleteParent.get(), patternPalette, patternSwatchArt, PatternsFolder);
    BuildImagePalette(glitterParent.get(), glitterPalette, glitterSwatchArt, GlitterFolder);
    BuildImagePalette(realisticParent.get(), realisticPalette, realisticSwatchArt, RealisticFolder);
}

void RightPanelItems::BuildImagePalette(engine::RectTransform* parent, std::vector<engine::SpritePtr>& sprites,
                                        const std::vector<engine::SpritePtr>& art, const char* folder) {
    // sprites refers to the panel's own list, so what is loaded here stays in the member. It is
    // filled even when the template or parent is missing and no swatches are made.
    if (sprites.empty()) sprites = engine::Resources::LoadAll<engine::Sprite>(folder);
    if (!patternSwatchTemplate || !parent) return;
    engine::Ref<RightPanelItems> self(this);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const engine::SpritePtr sprite = sprites[i];
        engine::Entity* copy = engine::Instantiate(patternSwatchTemplate.get(), parent);
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        // Only the picture shown changes; the plate and the click handler still get the palette's
        // own sprite. With art for positions 0 and 1 only, swatch 2 shows the sprite it applies.
        if (auto* image = copy->GetComponent<engine::Image>()) image->sprite = i < art.size() && art[i] ? art[i] : sprite;
        if (auto* plate = copy->GetComponent<ColoringGames::ColorPlateScript>()) plate->Init(engine::Color::white(), sprite);
        auto* button = copy->GetComponent<engine::Button>();
        if (!button) continue;
        engine::Ref<engine::Button> ref(button);
        button->onClick.Add([self, ref, sprite] {
            if (!self || !ref) return;
            self->Cb_OnPatternButtonClicked(ref.get(), sprite);
            self->SnapTo(ref->transform());
            if (auto* plugin = Plugin()) plugin->PlaySound(self->_glitterColorPicker);
        });
    }
}

// Shows one palette and hides the other three, then makes it the scroll content so that scrolling
// moves the visible one. A null palette hides all four and leaves the scroll view without content.
void RightPanelItems::ShowPalette(engine::RectTransform* palette) {
    for (engine::RectTransform* p : {colorParent.get(), palleteParent.get(), glitterParent.get(), realisticParent.get()})
        if (p) p->entity()->SetActive(p == palette);
    if (scrollRect) scrollRect->content = palette;
}

void RightPanelItems::TurnOnColor() { ShowPalette(colorParent.get()); }
void RightPanelItems::TurnOnPallete() { ShowPalette(palleteParent.get()); }
void RightPanelItems::TurnOnGlitter() { ShowPalette(glitterParent.get()); }
void RightPanelItems::TurnOnRealistic() { ShowPalette(realisticParent.get()); }

// ---- tools --------------------------------------------------------------------------------------

void RightPanelItems::SetStamp(const engine::TexturePtr& texture) { engine::SharedBrush().texture = texture; }

void RightPanelItems::SetPicker(bool on) {
    if (pickerMang) pickerMang->SetPicker(on);
}

void RightPanelItems::SetDisablePanel(bool shown) {
    if (disablePanel) disablePanel->SetActive(shown);
}

bool RightPanelItems::DisablePanelShown() const { return disablePanel && disablePanel->activeSelf(); }

void RightPanelItems::PlayPick() {
    if (auto* plugin = Plugin()) plugin->PlaySound(_brushPicker);
}

void RightPanelItems::OnPencilColorPaletteClicked(bool isPencil, bool isFill, engine::Button* button,
                                                  const std::shared_ptr<engine::AudioClip>& clip, const std::string& mode) {
    // Also the only null test for button: ChangeScaleAndColor uses it unchecked.
    if (!button || button == _currentSelected.get()) return;
    ChangeScaleAndColor(button);
    if (brushController) brushController->SetBrushColor(currentColor);
    SetPicker(false);
    TurnOnColor();
    SetDisablePanel(false);
    // The flags pick one of three branches: isPencil for pencil, watercolour and crayon, isFill
    // for the bucket, neither for spray. isPencil wins if both are set.
    if (isPencil) {
        // Any mode other than the two named ones, the empty one included, gets the default brush.
        SetStamp(mode == "watercolor" ? watercolorBrush : mode == "crayon" ? crayonBrush : defaultBrush);
        ColoringGameManager::currentMode = ColorMode;
        EachManager([](Manager& m) {
            m.SetIsBucketColoring(false);
            m.CurrentBrushData.UsePattern = false;
        });
        soundName = PaintBrushSound;
    } else if (isFill) {
        SetStamp(defaultBrush);
        ColoringGameManager::currentMode = ColorMode;
        EachManager([](Manager& m) {
            m.SetIsBucketColoring(true);
            m.CurrentBrushData.UsePattern = false;
        });
        soundName = BucketSound;
    } else {
        SetStamp(defaultBrush);
        ColoringGameManager::currentMode = PatternMode;
        // Not empty from here on, which makes Cb_OnColorPaletteClicked leave UsePattern alone, so
        // choosing a colour does not switch the spray texture off.
        _newModes = mode;
        EachManager([this](Manager& m) {
            m.SetIsBucketColoring(false);
            m.CurrentBrushData.UsePattern = true;
            m.CurrentBrushData.PatternTexture = sprayTex;
            m.CurrentBrushData.BrushColor = currentColor;
            // Lets the listener set in OnEnabled bring the particles to the current colour as
            // spraying is chosen.
            ChangeColor.Raise(currentColor);
        });
        soundName = SpraySound;
    }
    if (auto* plugin = Plugin()) plugin->PlaySound(clip);
}

// The three image tools differ only in their palette, whether they clear the spray mode, set the
// mode to "pattern", and play the pick once or around the palette switch.
void RightPanelItems::SelectImageTool(engine::Button* button, engine::RectTransform* palette, const ImageTool& tool) {
    if (!button || button == _currentSelected.get()) return;
    ChangeScaleAndColor(button);
    SetStamp(defaultBrush);
    if (tool.pickTwice) PlayPick();
    SetDisablePanel(false);
    ShowPalette(palette);
    if (tool.patternMode) ColoringGameManager::currentMode = PatternMode;
    if (tool.clearsNewModes) _newModes.value().clear();
    // Only switches patterns on. PatternTexture keeps its last value until a swatch tap sets it in
    // Cb_OnPatternButtonClicked.
    EachManager([](Manager& m) {
        m.SetIsBucketColoring(false);
        m.CurrentBrushData.UsePattern = true;
    });
    soundName = tool.sound;
    PlayPick();
}

void RightPanelItems::OnPatternAndGlitterButtonClicked(bool /*isPattern*/, engine::Button* button) {
    // The values after the sound are pickTwice, clearsNewModes and patternMode: pick sound twice,
    // _newModes kept, currentMode left alone.
    SelectImageTool(button, palleteParent.get(), {PatternSound, true, false, false});
}

void RightPanelItems::OnGlitterButtonClicked(bool /*isPattern*/, engine::Button* button) {
    SelectImageTool(button, glitterParent.get(), {GlitterSound, true, true, false});
}

void RightPanelItems::OnRealisticStickerButtonClicked(bool /*isPattern*/, engine::Button* button) {
    // The one image tool that sets currentMode, and the one that plays the pick sound once.
    SelectImageTool(button, realisticParent.get(), {RealisticSound, false, true, true});
}

void RightPanelItems::OnEraserButtonClicked() {
    engine::Button* button = eraserBtn.get();
    if (!button || button == _currentSelected.get()) return;
    ChangeScaleAndColor(button);
    SetStamp(defaultBrush);
    SetPicker(false);
    // Erasing is painting in white. The shown panel makes later swatch taps keep to that, since
    // both swatch handlers ask DisablePanelShown.
    SetDisablePanel(true);
    ColoringGameManager::currentMode = ColorMode;
    EachManager([](Manager& m) {
        m.SetIsBucketColoring(false);
        m.CurrentBrushData.UsePattern = false;
        m.CurrentBrushData.BrushColor = engine::Color::white();
        ChangeColor.Raise(engine::Color::white());
    });
    soundName = EraserSound;
    PlayPick();
}

// Not a tool choice: the selected button, stamp and sound stay as they are, and the guard of that
// tool still sees it as selected.
void RightPanelItems::OnPicker() {
    SetDisablePanel(true);
    SetPicker(true);
}

// Animates the new button to its selected look and the previous one back, and records the new
// selection at the end. Callers must pass a button that is neither null nor the current one,
// otherwise the same button would be scaled both up and down.
void RightPanelItems::ChangeScaleAndColor(engine::Button* button) {
    VazeDuzOzadiv::PluginManager* plugin = Plugin();
    // Touch shut already (a character loading, a switch) is someone else's to open.
    const bool wasOpen = plugin && !plugin->IsTouchEnabled();
    if (plugin) plugin->BlockTouch(true);
    engine::SequencePtr sequence = engine::Sequence::Create();
    // Held until all tweens are added, then started by Play below.
    sequence->Pause();
    // The first tween is appended and the others are joined to it, so all run side by side and the
    // whole takes SelectSeconds, not a multiple of it.
    sequence->Append(engine::Tweens::Scale(button->transform(), scaleValue, SelectSeconds));
    if (engine::Image* image = ImageOf(*button)) sequence->Join(engine::Tweens::ColorTo(image, activeColor, SelectSeconds));
    SetShadow(*button, true);
    // Empty on the very first selection, when there is nothing to shrink.
    if (engine::Button* previous = _currentSelected.get()) {
        sequence->Join(engine::Tweens::Scale(previous->transform(), 1.0f, SelectSeconds));
        if (engine::Image* image = ImageOf(*previous))
            sequence->Join(engine::Tweens::ColorTo(image, inactiveColor, SelectSeconds));
        SetShadow(*previous, false);
    }
    engine::Ref<RightPanelItems> self(this);
    engine::Ref<engine::Button> next(button);
    sequence->OnComplete([self, next, wasOpen] {
        // Set only now, so for the length of the animation the guards and UseManager still compare
        // with the previous button.
        if (self) self->_currentSelected = next;
        if (auto* p = Plugin(); p && wasOpen) p->BlockTouch(false);
    });
    sequence->Play();
}

void RightPanelItems::UseManager(Manager* m) {
    // Slot 0 must exist before front() is used; the scene may give an empty list.
    if (_coloringManger.empty()) _coloringManger.emplace_back();
    Manager* before = _coloringManger.front().get();
    // Covers the same character passed twice and null passed while the slot is empty, so the noted
    // tool is not disturbed.
    if (before == m) return;
    // Noted as the character goes, so a tool survives a character that is gone before the next
    // one comes (the slide out may end before the next page is built).
    if (before)
        _carried = CarriedTool{before->CurrentBrushData.BrushColor, before->CurrentBrushData.UsePattern,
                               before->CurrentBrushData.PatternTexture, before->IsBucketColoring()};
    // A then null then B works in two calls: the first notes A's tool and empties the slot, the
    // second finds nothing to note and gives B what A had. A direct A to B notes and applies in
    // the same call.
    _coloringManger.front() = m;
    if (!m) return;
    if (const std::optional<CarriedTool>& tool = _carried.value()) {
        m->CurrentBrushData.BrushColor = tool->color;
        m->CurrentBrushData.UsePattern = tool->usePattern;
        m->CurrentBrushData.PatternTexture = tool->pattern;
        m->SetIsBucketColoring(tool->bucket);
        return;
    }
    // Reached only while no character has left a tool behind. The bucket is on just when the fill
    // button is the selected one.
    m->CurrentBrushData.BrushColor = currentColor;
    m->SetIsBucketColoring(fillBtn && _currentSelected.get() == fillBtn.get());
}

// ---- swatches -----------------------------------------------------------------------------------

void RightPanelItems::Cb_OnColorPaletteClicked(engine::Button* /*button*/, engine::Color color) {
    // The white also becomes currentColor below, so it is the colour that later tool choices start
    // from.
    if (DisablePanelShown()) color = engine::Color::white();
    currentColor = color;
    if (brushController) brushController->SetBrushColor(currentColor);
    // Raised once per tap, even with no live manager; the pattern handler raises it inside its
    // loop instead.
    ChangeColor.Raise(currentColor);
    EachManager([this](Manager& m) {
        // The spray tool paints through its pattern texture, so while _newModes holds its mode the
        // pattern stays on and only the colour changes.
        if (_newModes.empty()) m.CurrentBrushData.UsePattern = false;
        m.CurrentBrushData.BrushColor = currentColor;
    });
}

void RightPanelItems::Cb_OnPatternButtonClicked(engine::Button* /*button*/, const engine::SpritePtr& sprite) {
    // Read once before the loop, so every manager gets the same treatment.
    const bool disabled = DisablePanelShown();
    EachManager([disabled, &sprite](Manager& m) {
        if (disabled) {
            m.CurrentBrushData.UsePattern = false;
        } else {
            m.CurrentBrushData.UsePattern = true;
            m.CurrentBrushData.PatternTexture = TextureOf(sprite);
        }
        // Image swatches set the managers to white but leave currentColor alone, so the last plain
        // colour is still there for the tools that use it.
        m.CurrentBrushData.BrushColor = engine::Color::white();
        ChangeColor.Raise(engine::Color::white());
    });
}

void RightPanelItems::OnPlate(ColoringGames::ColorPlateScript* plate) {
    if (!plate) return;
    if (plate->myPallateType == ColoringGames::MyPallateType::Color) {
        // The handlers ignore their button argument, so null is fine. Unlike a click on the
        // swatch, this route neither scrolls nor plays a sound.
        Cb_OnColorPaletteClicked(nullptr, plate->myColor);
        return;
    }
    engine::SpritePtr sprite = plate->mySprite;
    // A plate without a sprite of its own falls back to the picture it shows.
    if (!sprite)
        if (auto* image = plate->GetComponent<engine::Image>()) sprite = image->sprite;
    Cb_OnPatternButtonClicked(nullptr, sprite);
}

void RightPanelItems::SnapTo(engine::Transform* swatch) {
    if (!swatch || !rect1 || !swatch->parent()) return;
    engine::Transform* content = swatch->parent();
    // Moving the content moves the swatch by the same amount, so the content shifts by the gap
    // between swatch and rect1. With content at 100, swatch at 40 and rect1 at 70, the target is
    // 100 - (40 - 70) = 130: up 30, which puts the swatch at 70.
    const float target = content->position().y - (swatch->position().y - rect1->position().y);
    engine::Tweens::MoveY(content, target, SnapSeconds);
}

// ---- scene buttons ------------------------------------------------------------------------------

void RightPanelItems::OnDeleteBtnClicked() {
    // Clears what GetPaintables last collected, skipping parts that are gone by now.
    for (const engine::Ref<Old::SpriteColoring::Paintable>& p : myPaintable)
        if (p) p->ClearBuffer();
    if (deleteRect) engine::Tweens::PunchRotation(deleteRect.get(), PunchRotation, PunchSeconds, 1, 1);
    // The coloring scene itself does not get this event; the history event below is raised in
    // every scene.
    if (engine::SceneManager::GetActiveScene().name() != ColoringScene) DeleteButtonClicked.Raise();
    ClearHistoryClicked.Raise();
    if (auto* plugin = Plugin()) plugin->PlaySound(_trash);
}

void RightPanelItems::OnUndoBtnClicked() {
    if (historyController) historyController->Undo();
    if (historyRect) engine::Tweens::PunchRotation(historyRect.get(), PunchRotation, PunchSeconds, 1, 1);
    if (auto* plugin = Plugin()) plugin->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
}

// Paints each layer of each held character white through its paint manager. Children without one,
// or whose manager is not initialized yet, are skipped.
void RightPanelItems::DustbinButtonClick() {
    EachManager([](Manager& m) {
        engine::Transform* root = m.transform();
        // The outline layer sits last and is not paint.
        for (int i = 0; i + 1 < root->childCount(); ++i)
            if (auto* paint = root->GetChild(i)->entity()->GetComponent<engine::PaintManager>())
                if (paint->initialized()) paint->tools().FillWithColor(engine::Color::white());
    });
}

void RightPanelItems::OnCompleteButtonClicked() {
    // Only an outright denial gets the alert, whose button leads to the app's settings; any other
    // permission state ends here.
    if (engine::device::Gallery::CheckPermission() != engine::device::Permission::Denied) return;
    engine::device::Alerts::Show(permissionRequiredText, photoAccessText, {"OK"},
                                 [](int) { engine::device::Gallery::OpenAppSettings(); });
}

void RightPanelItems::OnScrollEndDrag() {
    const float y = scrollRect ? scrollRect->verticalNormalizedPosition() : 0.0f;
    engine::Log::Error(engine::Str("OnScrollEndDrag ", y));
}

void RightPanelItems::GetPaintables() {
    // Emptied first, so calling again does not list a part twice, and a missing paintParent leaves
    // the list empty. Parts added later are not seen until the next call.
    myPaintable.clear();
    if (!paintParent) return;
    for (Old::SpriteColoring::Paintable* p : paintParent->entity()->GetComponentsInChildren<Old::SpriteColoring::Paintable>(true))
        myPaintable.emplace_back(p);
}

void RightPanelItems::OnScreenshotSuccess(const std::string& path) { engine::device::Alerts::Show(photoSavedText, path, {"OK"}); }

}  // namespace PaintingGame
