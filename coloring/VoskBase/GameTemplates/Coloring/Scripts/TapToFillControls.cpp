// coloring/VoskBase/GameTemplates/Coloring/Scripts/TapToFillControls.cpp
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TapToFillControls.h"
#include <optional>
#include "coloring/palettes/ColorPlateScript.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "toolkit/controllers/GyroscopeManager.h"

namespace VoskBase::Core::GameTemplates::Coloring::TapToFill {

namespace {
constexpr const char* SceneLoadedKey = "SceneLoaded";
constexpr const char* SavingState = "Saving";
constexpr float SnapSeconds = 0.5f;
constexpr float SaveFailedSeconds = 2.5f;

// Climbs from the palette to its parent and then to the panel; a missing level gives null, which
// ShowPalettes skips.
engine::Entity* PanelOf(engine::Transform* palette) {
    engine::Transform* up = palette ? palette->parent() : nullptr;
    up = up ? up->parent() : nullptr;
    return up ? up->entity() : nullptr;
}

engine::TexturePtr TextureOf(const engine::SpritePtr& sprite) { return sprite ? sprite->texture() : nullptr; }

// What a plate applies: its script's colour and pattern where it has one (plate art drawn in its
// own colours), else its image's tint and sprite.
struct Offer {
    engine::Color color;
    engine::SpritePtr sprite;
};
// The script is asked first, so a plate with both a script and an image offers the script's
// values. A plate with neither offers nothing, and BindPalettes then gives it no handler.
std::optional<Offer> OfferOf(engine::Entity& plate) {
    if (auto* script = plate.GetComponent<ColoringGames::ColorPlateScript>()) return Offer{script->myColor, script->mySprite};
    if (auto* image = plate.GetComponent<engine::Image>()) return Offer{image->color, image->sprite};
    return std::nullopt;
}
}  // namespace

std::string Toggled(const std::string& mode) { return mode == ColorMode ? PatternMode : ColorMode; }

// Each panel is compared with its own mode, so a mode that is neither of the two hides both.
void ShowPalettes(engine::Transform* colorPalette, engine::Transform* texturePalette, const std::string& mode) {
    if (engine::Entity* panel = PanelOf(colorPalette)) panel->SetActive(mode == ColorMode);
    if (engine::Entity* panel = PanelOf(texturePalette)) panel->SetActive(mode == PatternMode);
}

// Only the pattern flag and the colour change on the brush; PatternTexture keeps its last value.
// The swatch's sprite is cleared so the motif of an earlier pattern does not stay on it.
void ApplyColor(const Pictures& pictures, engine::Image* currentSelected, engine::Color color) {
    for (const auto& p : pictures) {
        if (!p) continue;
        p->CurrentBrushData.UsePattern = false;
        p->CurrentBrushData.BrushColor = color;
    }
    if (currentSelected) {
        currentSelected->color = color;
        currentSelected->sprite = nullptr;
    }
}

// Leaves the brush with flag, tint and texture all set together, since an earlier ApplyColor may
// have turned the flag off and left another colour behind.
void ApplyPattern(const Pictures& pictures, engine::Image* currentSelected, const engine::SpritePtr& sprite,
                  engine::Color color) {
    for (const auto& p : pictures) {
        if (!p) continue;
        p->CurrentBrushData.UsePattern = true;
        p->CurrentBrushData.BrushColor = color;
        p->CurrentBrushData.PatternTexture = TextureOf(sprite);
    }
    if (currentSelected) {
        currentSelected->color = color;
        currentSelected->sprite = sprite;
    }
}

// A null plate, or one with nothing to offer, leaves both the brushes and the swatch as they were.
void ApplyPlate(const Pictures& pictures, engine::Image* currentSelected, const std::string& mode,
                ColoringGames::ColorPlateScript* plate) {
    const std::optional<Offer> offer = plate ? OfferOf(*plate->entity()) : std::nullopt;
    if (!offer) return;
    if (mode == ColorMode) ApplyColor(pictures, currentSelected, offer->color);
    else ApplyPattern(pictures, currentSelected, offer->sprite, offer->color);
}

void BindPalettes(engine::Transform* colorPalette, engine::Transform* texturePalette, PictureSource pictures,
                  engine::Ref<engine::Image> currentSelected) {
    // Walks the direct children only and passes over a child that lacks a button or an offer, so
    // decorations may sit among the plates.
    auto eachButton = [](engine::Transform* palette, auto bind) {
        if (!palette) return;
        for (int i = 0; i < palette->childCount(); ++i) {
            engine::Entity* child = palette->GetChild(i)->entity();
            auto* button = child->GetComponent<engine::Button>();
            const std::optional<Offer> offer = OfferOf(*child);
            if (button && offer) bind(*button, *offer);
        }
    };
    eachButton(colorPalette, [&](engine::Button& button, const Offer& offer) {
        const engine::Color color = offer.color;
        // Captures by value, because the handler outlives this call and the offer. The pictures
        // are fetched at the click, so one added later is reached too, and the swatch is a Ref
        // that may have become null by then.
        button.onClick.Add([pictures, currentSelected, color] { ApplyColor(pictures(), currentSelected.get(), color); });
    });
    eachButton(texturePalette, [&](engine::Button& button, const Offer& offer) {
        const engine::SpritePtr sprite = offer.sprite;
        const engine::Color color = offer.color;
        button.onClick.Add(
            [pictures, currentSelected, sprite, color] { ApplyPattern(pictures(), currentSelected.get(), sprite, color); });
    });
}

// Either button may be null. Both handlers keep their own copy of follow and, through it, of the
// picture source, so nothing here refers back to this call's arguments.
void BindTools(PictureSource pictures, engine::Button* brushTool, engine::Button* bucketTool) {
    // Read at each click: a screen may hand its manager a picture after the set-up.
    auto follow = [pictures](bool bucket) {
        for (const auto& p : pictures())
            if (p) p->SetIsBucketColoring(bucket);
    };
    if (brushTool) brushTool->onClick.Add([follow] { follow(false); });
    if (bucketTool) bucketTool->onClick.Add([follow] { follow(true); });
}

void SnapTo(engine::ScrollRect* scroll, engine::RectTransform* selectorRect) {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::Entity* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!scroll || !scroll->content || !selectorRect || !selected) return;
    engine::Transform* content = scroll->content.get();
    // Moves the content by the gap between button and marker. With the content at y 100, the
    // button at 40 and the marker at 70, the target is 100 - (40 - 70) = 130: the content rises by
    // 30 and carries the button to 70.
    const float target = content->position().y - (selected->transform()->position().y - selectorRect->position().y);
    engine::Tweens::MoveY(content, target, SnapSeconds);
}

// The arguments are taken by value so that they live in the routine across its waits. The objects
// behind the Refs may still go meanwhile, so each Ref is tested again after a wait.
engine::Routine SaveAll(SaveUi ui, Pictures pictures, std::function<engine::Routine(PartsColoringBase&)> save) {
    if (ui.saveButton) ui.saveButton->SetInteractable(false);
    if (ui.saveText) ui.saveText->SetActive(true);
    if (ui.anim)
        if (auto* gyro = ui.anim->GetComponent<Tervane::GyroscopeManager>()) gyro->DisableGyro();
    int unsaved = 0;
    for (engine::Ref<PartsColoringBase>& picture : pictures) {
        if (picture) {
            engine::Routine saving = save(*picture);
            co_await saving;
        }
        // Tested anew after the wait, as the picture may have gone during its own save. A failure
        // does not stop the loop: of three pictures, one gone and one with a file error give
        // unsaved = 2.
        if (!picture || !picture->LastSave().saved) {
            ++unsaved;
            engine::Log::Error(engine::Str("Saving a picture failed: ",
                                           picture ? picture->LastSave().path.string() : std::string("the picture is gone")));
        }
    }
    if (ui.anim) ui.anim->Play(SavingState);
    // Comes before the wait on the failure label, so the button can be pressed again while that
    // label is still up.
    if (ui.saveButton) ui.saveButton->SetInteractable(true);
    if (ui.saveText) ui.saveText->SetActive(false);
    if (unsaved == 0 || !ui.saveFailedText) co_return;
    ui.saveFailedText->SetActive(true);
    co_await engine::Wait(SaveFailedSeconds);
    if (ui.saveFailedText) ui.saveFailedText->SetActive(false);
}

// Waits in list order, so a picture that loads early is counted only once those before it are
// done. Three pictures publish 33, 66 and 100, as the cast drops the fraction. An empty list skips
// the loop, so there is no division by a total of zero.
engine::Routine CheckLoad(Pictures pictures) {
    const size_t total = pictures.size();
    size_t done = 0;
    // The reference points into the routine's own copy of the list, which is not changed here, so
    // the lambda below can hold it from frame to frame.
    for (engine::Ref<PartsColoringBase>& picture : pictures) {
        // A picture that goes before it loads keeps the count where it is: the loader's limit ends the wait.
        co_await engine::Until([&picture] { return picture && picture->_loadComplete; });
        ++done;
        engine::Prefs::SetInt(SceneLoadedKey, static_cast<int>(static_cast<float>(done) * 100.0f / static_cast<float>(total)));
    }
    engine::Prefs::SetInt(SceneLoadedKey, 100);
}

}  // namespace VoskBase::Core::GameTemplates::Coloring::TapToFill
