/*
 * Runs one character of the colouring screen: slides it in and out, saves and restores the
 * painting of its parts, and fades it on a delete click. The parts are gathered into two lists on
 * the first frame; saving and restoring walk those lists, and a restore asked for earlier waits
 * until they fill. Delete clicks are heard only while the character is enabled. The exit animation
 * destroys the character at its end, whereas the fade only raises StickerDeleted with the
 * position.
 */
#include "coloring/character/CharacterHandler.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "coloring/palettes/RightPanelItems.h"
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SortingGroup.h"

namespace ColoringGames {
namespace {
// Where a runtime character, or one without characterInfo, comes to rest, and at what scale.
constexpr float RuntimeTargetX = -1.5f;
constexpr float RuntimeTargetScale = 2.7f;
constexpr int OutlineSortingOrder = -2;  // behind the parts
constexpr float LateCollectSeconds = 2.0f;
constexpr float FadeStartWait = 0.05f;

namespace fs = std::filesystem;
using Old::SpriteColoring::Paintable;
using Old::SpriteColoring::SaveLoad;

/// True when the folder holds the saved painting of at least one of the parts.
bool HoldsAnyPart(const std::string& folder, const std::vector<engine::Ref<Paintable>>& parts) {
    // Parts that are gone, have no sprite or get no path are skipped. The error_code form of
    // exists does not throw on a file system error; such a file counts as not there.
    for (const engine::Ref<Paintable>& p : parts) {
        if (!p || !p->Sprite()) continue;
        auto path = SpriteColoringShared::PaintLayerPath(folder, p->Sprite()->name);
        std::error_code ec;
        if (path && fs::exists(*path, ec)) return true;
    }
    return false;
}
}  // namespace

void CharacterHandler::OnCreated() {
    _coloringScreenHandler = GetComponentInParent<ColoringScreenHandler>(true);
    outlineSprite = GetComponent<engine::SpriteRenderer>();
}

void CharacterHandler::OnFirstFrame() {
    if (outline) {
        outline->SetActive(true);
        if (auto* r = outline->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = OutlineSortingOrder;
    } else {
        // Without an outline the parts are collected a second time 2 seconds later, which picks up
        // parts added after the first frame.
        Invoke([this] { AddSaveLoadObject(); }, LateCollectSeconds);
    }
    isRuntimeCharacter = runtimeCharacter;
    AddSaveLoadObject();
    for (const SpriteSorting& s : spriteSortings)
        if (s._spriteRenderer) s._spriteRenderer->sortingOrder = s.number;
}

void CharacterHandler::OnEnabled() {
    // A height of 2.3 or -2.3 gives order 3, and 0 gives 0. A runtime character keeps the order
    // its group already has.
    if (!runtimeCharacter)
        if (auto* group = GetComponent<engine::SortingGroup>())
            // Farther from the page's middle, up or down, draws over the characters nearer to it.
            group->sortingOrder = static_cast<int>(std::ceil(std::fabs(transform()->position().y)));
    // Paired with the removal in OnDisabled: the handler holds a bare this, so it must not stay
    // subscribed beyond the enabled time.
    _deleteClicked = PaintingGame::RightPanelItems::DeleteButtonClicked.Add([this] { OnDeleteButtonClicked(); });
}

void CharacterHandler::OnDisabled() { _deleteClicked.Remove(); }

// Clears first, so a second call rebuilds the lists instead of doubling them. It can run between
// frames, so a loop over either list must not wait halfway through.
void CharacterHandler::AddSaveLoadObject() {
    _saveLoads.clear();
    _paintables.clear();
    for (SaveLoad* s : GetComponentsInChildren<SaveLoad>(true)) _saveLoads.emplace_back(s);
    for (Paintable* p : GetComponentsInChildren<Paintable>(true)) _paintables.emplace_back(p);
}

// Starts the tweens and returns at once; the returned Duration tells the caller how long they
// take. Only x and scale are animated, so the height has to be right from the start: 0 for a
// runtime character or one without info, else the y of coloringPos.
float CharacterHandler::PlayEntryAnimation(float startX) {
    engine::Transform* t = transform();
    const engine::Vector3 zero{_zeroScale.x, _zeroScale.y, 0};
    float targetX = RuntimeTargetX, targetScale = RuntimeTargetScale;
    if (runtimeCharacter || !characterInfo) {
        t->SetPosition({startX, 0, 0});
    } else {
        t->SetPosition({startX, characterInfo->coloringPos.y, 0});
        targetX = characterInfo->coloringPos.x;
        targetScale = characterInfo->GetColoringScale();
    }
    // Set before the sequence is made, so the growth starts from the small scale and not from the
    // one the character had.
    t->SetLocalScale(zero);
    engine::Sequence::Create()
        ->Append(engine::Tweens::MoveX(t, targetX, Duration)->SetEase(engine::Ease::OutCubic))
        ->Join(engine::Tweens::Scale(t, targetScale, Duration)->SetEase(engine::Ease::OutCubic));
    return Duration;
}

float CharacterHandler::PlayExitAnimation(float targetX) {
    engine::Transform* t = transform();
    // A Ref, since the character may be destroyed by other means before the tween completes; the
    // callback then does nothing.
    engine::Ref<engine::Entity> self = entity();
    engine::Sequence::Create()
        ->Append(engine::Tweens::MoveX(t, targetX, Duration)->SetEase(engine::Ease::InSine))
        ->Join(engine::Tweens::Scale(t, engine::Vector3{_zeroScale.x, _zeroScale.y, 0}, Duration)
                   ->SetEase(engine::Ease::InSine))
        ->OnComplete([self] {
            // What the character loaded goes with it: its parts release their own buffers.
            if (self) engine::Destroy(self.get());
        });
    return Duration;
}

bool CharacterHandler::SaveThumbnail(const std::string& categoryName, const std::string& fileName) {
    return PaintableScreenshot::Save(GetThumbnailFolderPath(categoryName), fileName, engine::Color::clear(), LayerName,
                                     ImageSize, ImageSize, ImageSize, ImageSize, ThumbnailCameraX);
}

std::string CharacterHandler::GetThumbnailFolderPath(const std::string& categoryName) {
    return ColoringGames::CharacterInfo::GetThumbnailFolderPath(categoryName);
}

std::string CharacterHandler::GetColoringFolderPath(const std::string& categoryName, const std::string& characterName) {
    return ColoringGames::CharacterInfo::GetColoringFolderPath(categoryName, characterName);
}

// Saving and restoring both take their folder from here, so a painting is looked for where it was
// written.
std::string CharacterHandler::ColoringFolder(const std::string& categoryName, const std::string& characterName) const {
    return runtimeCharacter ? GetColoringFolderPath(categoryName, characterName)
                            : ColoringGames::CharacterInfo::GetColoringFolderPath(categoryName, characterName);
}

// Goes on after a failed part, so one bad file does not cost the others their save. The result is
// false if at least one part failed, and true when the list is empty.
bool CharacterHandler::SaveColoringState(const std::string& categoryName, const std::string& characterName) {
    const std::string folder = ColoringFolder(categoryName, characterName);
    bool all = true;
    for (const engine::Ref<SaveLoad>& s : _saveLoads)
        if (s && !s->SavePNG(folder)) {
            engine::Log::Error(engine::Str("CharacterHandler: ", s->name(), " of ", name(), " was not saved"));
            all = false;
        }
    return all;
}

// Returns before the painting is back: the folder is worked out now and the loading is left to the
// routine.
void CharacterHandler::RestoreColoringState(const std::string& categoryName, const std::string& characterName) {
    StartRoutine(Restore(ColoringFolder(categoryName, characterName)));
}

// The folder is taken by value because the routine can outlive the caller's string. The wait
// covers a call made before OnFirstFrame has collected the parts.
engine::Routine CharacterHandler::Restore(std::string folder) {
    while (_saveLoads.empty()) co_await engine::NextFrame();
    if (!HoldsAnyPart(folder, _paintables)) co_return;  // never saved: the parts stay as they are
    // Each part stands alone: with five parts and four usable files, four are loaded and the fifth
    // is logged and cleared. There is no wait inside the loop, so the delayed collection cannot
    // change the list under it.
    for (const engine::Ref<SaveLoad>& s : _saveLoads) {
        if (!s) continue;
        using SpriteColoringShared::LoadResult;
        const LoadResult r = s->LoadPNG(folder);
        if (r == LoadResult::Loaded) continue;
        auto* part = s->GetComponent<Paintable>();
        if (!part) continue;
        engine::Log::Error(engine::Str("CharacterHandler: ",
                                       r == LoadResult::Missing ? "no saved painting of " : "no usable painting of ",
                                       s->name(), " in ", folder, "; it starts clean"));
        // A part that cannot take its file must not keep paint that belongs to another picture.
        part->ClearBuffer();
    }
}

// Null when no screen handler was found above the character at creation; a delete click then only
// logs a warning.
engine::MaterialPtr CharacterHandler::FadeMaterial() const {
    return _coloringScreenHandler ? _coloringScreenHandler->FadeMaterial() : nullptr;
}

void CharacterHandler::OnDeleteButtonClicked() {
    engine::MaterialPtr fade = FadeMaterial();
    if (!outlineSprite || !fade) {
        engine::Log::Warning(engine::Str("CharacterHandler: ", name(), " has no fade material to fade out with"));
        return;
    }
    outlineSprite->SetSharedMaterial(fade);
    StartRoutine(FadeOut(fade));
}

// Waits briefly, makes sure the fade material is on, lowers its fade value to 0 over Duration and
// then reports the deletion. The renderer can go during a wait, so it is tested after the first
// two and inside the tween's callbacks.
engine::Routine CharacterHandler::FadeOut(engine::MaterialPtr fade) {
    co_await engine::Wait(FadeStartWait);
    if (!outlineSprite) co_return;
    // Put on again in case the material was changed during the wait; the Until below would
    // otherwise not end while the renderer lives.
    outlineSprite->SetSharedMaterial(fade);
    co_await engine::Until([this, &fade] { return !outlineSprite || outlineSprite->sharedMaterial() == fade; });
    if (!outlineSprite) co_return;
    // On the renderer's own copy, so the screen's material stays whole for the next character;
    // eased down over the wait rather than cut, so the child sees the sticker go.
    engine::Ref<engine::SpriteRenderer> r = outlineSprite;
    // Holds its own Ref to the renderer, as the tween calls it on later frames, and does nothing
    // once the renderer or its material is missing.
    auto shown = [r](float v) {
        if (engine::Material* own = r ? r->material() : nullptr) own->SetFloat(FadeProperty, v);
    };
    // The start is read from the material rather than assumed: from 1 the value is 0.5 halfway
    // through, from 0.6 it is 0.3. SetAlive ties the tween to the renderer.
    engine::Tweens::To<float>([r] { return r && r->material() ? r->material()->GetFloat(FadeProperty) : 0.0f; }, shown,
                              0.0f, Duration)
        ->SetEase(engine::Ease::Linear)
        ->SetAlive([r] { return bool(r); });
    co_await engine::Wait(Duration);
    // The tween and the wait last equally long, so the tween's final step may not have run yet;
    // setting 0 here makes the fade complete before the listeners hear of it.
    shown(0);
    StickerDeleted.Raise(transform()->position());
}

}  // namespace ColoringGames
