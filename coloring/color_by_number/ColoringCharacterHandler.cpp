/*
 * Keeps one picture's count of uncolored parts per number and drives the palette from it.
 * OnCreated gathers the parts and pencils, and InIt fills the counts from the store's record or by
 * counting the parts. From then on each paletteCounter event lowers one count, passes it to the
 * store and updates the matching pencil, while colorPaletteObject sends the pencils back to idle.
 * The entry and exit animations return their length so that the caller can wait for them.
 */
#include "coloring/color_by_number/ColoringCharacterHandler.h"

#include "coloring/color_by_number/CharacterProgressStore.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace _Wombrel::ColorByNumber::Scripts {
namespace {
constexpr float AddSaveLoadDelay = 2;
constexpr float IdleSeconds = 0.3f;
constexpr float PaletteOutSeconds = 0.2f;

template <class T>
std::vector<engine::Ref<T>> ActiveUnder(const engine::Ref<engine::Entity>& root) {
    // A null root yields an empty list, so callers need no check of their own; inactive children
    // are left out.
    std::vector<engine::Ref<T>> out;
    if (root)
        for (T* c : root->GetComponentsInChildren<T>(false)) out.emplace_back(c);
    return out;
}
}  // namespace

void ColoringCharacterHandler::OnCreated() {
    for (const auto& part : ActiveUnder<ColorTap>(character))
        if (!part->isPensil) characterParts.push_back(part);
    contentParts = ActiveUnder<ColorPaletteTap>(content);
    _dictionaryCount = content ? content->transform()->childCount() : 0;
    _saveLoads = ActiveUnder<ColorPaletteTap>(character);
    if (content && content->transform()->parent())
        scrollTransform = content->transform()->parent()->entity()->GetComponentInParent<engine::ScrollRect>(true);
}

void ColoringCharacterHandler::OnEnabled() {
    _paletteCounter = ColorTap::paletteCounter.Add([this](ColorNames n) { RefreshPaletteContent(n); });
    _idle = ColorPaletteTap::colorPaletteObject.Add([this] { PaletteButtonIdealState(); });
}

// Both events are static and outlive this object, and the handlers capture this, so a subscription
// left behind would call into a destroyed picture.
void ColoringCharacterHandler::OnDisabled() {
    _paletteCounter.Remove();
    _idle.Remove();
}

void ColoringCharacterHandler::OnFirstFrame() { InIt(); }

CharacterProgressStore* ColoringCharacterHandler::SaveState() const { return GetComponent<CharacterProgressStore>(); }

int ColoringCharacterHandler::Count(ColorNames name) const {
    const int k = ColorNumber(name);
    // Number 3 sits at index 2. The zero test keeps None from reading index -1.
    return k == 0 ? 0 : _counts[static_cast<size_t>(k - 1)];
}

ColorPaletteTap* ColoringCharacterHandler::PencilOf(ColorNames name) const {
    if (name == ColorNames::None) return nullptr;
    for (const auto& pencil : contentParts)
        if (pencil && pencil->colorName == name) return pencil.get();
    return nullptr;
}

void ColoringCharacterHandler::InIt() {
    transform()->SetLocalScale({1, 1, 1});
    if (character) character->transform()->SetLocalScale({1, 1, 1});
    Invoke([this] { AddSaveLoadObject(); }, AddSaveLoadDelay);
    paletteObjectCounter = {};
    paletteObjectCounter.reserve(static_cast<size_t>(_dictionaryCount));
    _counts = {};
    CharacterProgressStore* store = SaveState();
    // Stored counts already reflect earlier taps, so they replace the counting of parts entirely.
    // Counting happens only without a store or a record.
    if (auto record = store ? store->LoadCounts() : std::nullopt) {
        _counts = record->paletteTapCounter;
        isGameOver = record->colorCompleted;
    } else {
        for (const auto& part : characterParts) {
            const int k = part ? ColorNumber(part->colorNames) : 0;
            if (k == 0) continue;
            // Three parts numbered 2 take entry 1 through 1, 2 and 3, and the store receives each
            // value, so it ends with the total.
            const int count = ++_counts[static_cast<size_t>(k - 1)];
            if (store) store->SetPaletteTapCounter(k - 1, count);
        }
    }
    if (isGameOver) TweenColorPalette();
    LogCounts();
}

void ColoringCharacterHandler::RefreshPaletteContent(ColorNames name) {
    // ColorNumber gives 0 for None, which skips the whole update.
    if (const int k = ColorNumber(name)) {
        // The count drops even when no pencil carries the number; only the hiding below depends on
        // finding one.
        const int count = --_counts[static_cast<size_t>(k - 1)];
        if (CharacterProgressStore* store = SaveState()) store->SetPaletteTapCounter(k - 1, count);
        if (ColorPaletteTap* pencil = PencilOf(name)) {
            // Going from 2 to 1 keeps the pencil active. Going from 1 to 0 hides it and raises
            // paletteButtonName, whose exact test for 0 leaves out values below it.
            pencil->entity()->SetActive(count > 0);
            if (count == 0) paletteButtonName.Raise(pencil->entity()->name());
        }
    }
    LogCounts();
}

// Runs inside the picked pencil's own SelectCurrentColor, which afterwards sets its isSelected
// again, so the flag ends up true on that pencil alone.
void ColoringCharacterHandler::PaletteButtonIdealState() {
    for (const auto& pencil : contentParts) {
        if (!pencil) continue;
        engine::Tweens::Scale(pencil->transform(), 1.0f, IdleSeconds);
        pencil->isSelected = false;
    }
}

void ColoringCharacterHandler::LogCounts() const {
    const auto& c = _counts.value();
    engine::Log::Info(engine::Str("one:", c[0], " , two: ", c[1], ", three:", c[2], ", four: ", c[3], " ,five :", c[4],
                                  " ,six :", c[5], " ,seven:", c[6], ", eight: ", c[7], " , nine :", c[8], " , ten:",
                                  c[9], ", eleven:", c[10], " , twelve :", c[11], " , thirteen:", c[12],
                                  ", fourteen:", c[13], ", fifteen:", c[14]));
}

void ColoringCharacterHandler::TweenColorPalette() {
    if (!scrollTransform) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(scrollTransform->transform()))
        engine::Tweens::AnchorPos(rt, PaletteOutPosition, PaletteOutSeconds);
}

float ColoringCharacterHandler::PlayEntryAnimation(float sourceX) {
    engine::Transform* t = transform();
    t->SetPosition({sourceX, 0, 0});
    // Starts close to zero size so the picture grows while it glides in. Join runs the scaling
    // beside the move, so the whole sequence lasts Duration and not twice that.
    t->SetLocalScale({_zeroScale.x, _zeroScale.y, 0});
    engine::Sequence::Create()
        ->Append(engine::Tweens::MoveX(t, 0, Duration)->SetEase(engine::Ease::OutCubic))
        ->Join(engine::Tweens::Scale(t, 1.0f, Duration)->SetEase(engine::Ease::OutCubic));
    return Duration;
}

float ColoringCharacterHandler::PlayExitAnimation(float destinationX) {
    engine::Transform* t = transform();
    // The callback holds a reference rather than this, since the entity may be gone before the
    // tween ends. The screen drops its own references right after the call, leaving the
    // destruction to this callback.
    engine::Ref<engine::Entity> self = entity();
    engine::Sequence::Create()
        ->Append(engine::Tweens::MoveX(t, destinationX, Duration)->SetEase(engine::Ease::InSine))
        ->Join(engine::Tweens::Scale(t, engine::Vector3{_zeroScale.x, _zeroScale.y, 0}, Duration)
                   ->SetEase(engine::Ease::InSine))
        ->OnComplete([self] {
            // Its parts' overlays release their buffers and materials with it.
            if (self) engine::Destroy(self.get());
        });
    return Duration;
}

void ColoringCharacterHandler::AddSaveLoadObject() { _saveLoads = ActiveUnder<ColorPaletteTap>(character); }

}  // namespace _Wombrel::ColorByNumber::Scripts
