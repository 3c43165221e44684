// coloring/color_by_number/ColoringScreenHandler.cpp
#include "coloring/color_by_number/ColoringScreenHandler.h"
#include <algorithm>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneHandler.h"
#include "coloring/color_by_number/CBNCharacterSaveState.h"
#include "coloring/color_by_number/CBNPictureKeys.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/NumberBadge.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BannerAdLoader.h"
#include "services/ads/NativeAdLoader.h"
#include "services/analytics/ServicesManager.h"

namespace _Wombrel::ColorByNumber::Scripts {

using AppShell::GameSelectionManager;
using VazeDuzOzadiv::PluginManager;
namespace Keys = ColoringGames::CBNPictures;

namespace {
constexpr float StartDelaySeconds = 1;
constexpr float MatchDelaySeconds = 1;
constexpr int BannerDelayMs = 1000;
constexpr int InterstitialDelayMs = 2000;
constexpr float ScrollTopWithBanner = -160;
constexpr engine::Vector2 DeleteUp{-317, 112}, DeleteDown{-317, -250};
constexpr float BackUpY = 112, BackDownY = -250, BackRestY = -100;
constexpr engine::Vector2 CameraMid{-160, -110}, CameraShown{-160, -250}, CameraHidden{-160, 90};
constexpr float CameraMidSeconds = 0.5f, CameraShownSeconds = 0.2f, CameraHideSeconds = 0.2f;
constexpr float CaptureAwayY = 200, DeleteCaptureY = -112;
constexpr float ThumbnailScale = 1.5f;
constexpr float ResetCameraSeconds = 0.75f;
constexpr const char* SpacerName = "LiftingClone";

// Looked up on each use and null when the manager, the button or its rectangle is absent, so
// callers test the result.
engine::RectTransform* BackButtonRect() {
    if (!PluginManager::Instance) return nullptr;
    engine::Ref<engine::Button> back = PluginManager::Instance->backButton();
    return back ? dynamic_cast<engine::RectTransform*>(back->transform()) : nullptr;
}

engine::RectTransform* RectOf(engine::Component* c) { return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr; }

void PlayCommon(VazeDuzOzadiv::CommonSound sound) {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(sound);
}
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (PluginManager::Instance && clip) PluginManager::Instance->PlaySound(clip);
}
void BlockTouch(bool block) {
    if (PluginManager::Instance) PluginManager::Instance->BlockTouch(block);
}
// "Two moves of no duration": the end value lands at the next tween update.
void MoveTwiceAtOnce(engine::RectTransform* rt, engine::Vector2 first, engine::Vector2 then) {
    if (!rt) return;
    engine::Sequence::Create()->Append(engine::Tweens::AnchorPos(rt, first, 0))->Append(engine::Tweens::AnchorPos(rt, then, 0));
}
void MoveYTwiceAtOnce(engine::RectTransform* rt, float first, float then) {
    if (!rt) return;
    engine::Sequence::Create()->Append(engine::Tweens::AnchorPosY(rt, first, 0))->Append(engine::Tweens::AnchorPosY(rt, then, 0));
}
}  // namespace

void ColoringScreenHandler::OnCreated() {
    SingletonComponent<ColoringScreenHandler>::OnCreated();
    MainCamera = engine::Camera::main();
    // Half the width of a view that is WorldHeight units high: a 1920 by 1080 screen gives 1.78 *
    // 0.5, about 0.89 times WorldHeight. The lower bound of 1 keeps a zero height from dividing.
    _spawnOffset = float(engine::Screen::width) / float(std::max(1, engine::Screen::height)) * WorldHeight * 0.5f;
    _realCategoryName = AppShell::ToString(GameSelectionManager::CBNColoringSelectedCategory);
    // Two forms of the name are kept: the full one goes into singleGameName and the thumbnail
    // folder, the shortened one into the template key, the thumbnail file name and the analytics
    // event.
    _categoryName = Keys::WithoutCBN(_realCategoryName);
    _characterIndex = GameSelectionManager::ColoringStickerIndex;
}

void ColoringScreenHandler::OnEnabled() {
    // match2 is read at the moment of the pick, so the handler works on the parts of the picture
    // then listed and needs no new subscription when the picture changes.
    _picked = ColorPaletteTap::selectedColor.Add([this](ColorNames) { ColorTap::EnableUncoloredParts(match2); });
    _back = VazeDuzOzadiv::SceneHandler::OnBackPressed.Add([this] { OnBackPressed(); });
    _captured = ColoringGames::PaintableScreenshot::sscompleted.Add([this](bool) { OnCaptureEnded(); });
}

void ColoringScreenHandler::OnDisabled() {
    _picked.Remove();
    _back.Remove();
    _captured.Remove();
}

void ColoringScreenHandler::OnFirstFrame() { StartRoutine(Start()); }

engine::Routine ColoringScreenHandler::Start() {
    if (PluginManager::Instance) PluginManager::Instance->RevealScene();
    // Runs beside the load, so the banner's delay does not hold the picture back.
    StartRoutine(ShowDelayedBannerAd());
    co_await engine::Wait(StartDelaySeconds);
    StartRoutine(LoadCharacter(GetCharacterName()));
}

engine::Routine ColoringScreenHandler::ShowDelayedBannerAd() {
    // A routine of the screen, so it ends with the screen: a banner never shows over the next one.
    co_await engine::WaitRealtime(BannerDelayMs / 1000.0f);
    AdjustUIforAd();
    if (AppServices::BannerAdLoader::Instance) AppServices::BannerAdLoader::Instance->ShowBannerAd();
}

void ColoringScreenHandler::OnFrame() {
    // count is -1 until GetMatchingList has listed the parts, which keeps a counter of 0 from
    // matching too early. With 12 parts listed, the twelfth correct tap makes both 12. Resetting
    // them to 0 and -1 before the routine starts makes the ending run once instead of on each
    // following frame.
    if (counter == count) {
        counter = 0;
        count = -1;
        StartRoutine(MiniGameOver());
    }
}

void ColoringScreenHandler::OnLateFrame() { FitCharacter(); }

// Called on each late frame, but does its work only when the screen size, the camera or the
// character's scale differs from the last fit.
void ColoringScreenHandler::FitCharacter() {
    engine::Entity* parts = _characterHandler && _characterHandler->character ? _characterHandler->character.get() : nullptr;
    // A size of 0 has to be turned away here because the pixel computation below divides by it.
    if (!parts || !MainCamera || !MainCamera->orthographic || MainCamera->orthographicSize <= 0) return;
    const float halfH = MainCamera->orthographicSize, halfW = halfH * MainCamera->aspect();
    const engine::Vector3 eye = MainCamera->transform()->position();
    // The picture's place is kept in its character's units about the screen's own place, where
    // the entry glide ends.
    const engine::Vector3 home = transform()->position();
    // The character's own start (InIt) puts its holder back to scale 1: that needs a fit too.
    FittedView now{parts, float(engine::Screen::width), float(engine::Screen::height), halfH, eye.x - home.x, eye.y - home.y,
                   parts->transform()->localScale().x};
    // After a fit the stored scale equals the character's, so the next frame stops here. When InIt
    // sets the character back to 1 after a fit of 0.8, the two differ and the fit is done again.
    if (now == _fittedView.value()) return;
    // The view in units around home: with a half height of 5, an aspect of 1.6 and the camera at
    // home, it starts at (-8, -5) and measures 16 by 10.
    const engine::Rect view(now.x - halfW, now.y - halfH, 2 * halfW, 2 * halfH);
    const PictureFit fit = FitPicture(view, playAreas, _characterHandler->pictureBox, pictureMargin);
    // Leaves before _fittedView is written, so the fit is tried again on the next frame.
    if (fit.scale <= 0) return;
    now.scale = fit.scale;
    _fittedView = now;
    parts->transform()->SetLocalPosition({fit.centre.x, fit.centre.y, 0});
    parts->transform()->SetLocalScale({fit.scale, fit.scale, 1});
    // A height of 1080 pixels over 10 units gives 108 pixels per unit, and a fit scale of 0.5
    // brings that to 54.
    const float pixelsPerUnit = now.height / (2 * halfH) * fit.scale;
    for (NumberBadge* badge : parts->GetComponentsInChildren<NumberBadge>(true)) {
        // The badge's part's scale within the picture: the scales between them.
        float k = pixelsPerUnit;
        // Stops below the character, whose scale is already in pixelsPerUnit. A part scaled to 0.5
        // inside the picture turns 54 into 27.
        for (engine::Transform* t = badge->transform()->parent(); t && t != parts->transform(); t = t->parent())
            k *= t->localScale().x;
        badge->Fit(k);
    }
}

void ColoringScreenHandler::OnDestroyed() {
    if (AppServices::NativeAdLoader::instance) AppServices::NativeAdLoader::instance->SetNativeAd(false);
    // The queue holds the handles LoadCharacter has not yet released, so the last picture's asset
    // is let go here.
    for (auto& handle : _loadOperationQueue) handle.Release();
    _loadOperationQueue.clear();
    SingletonComponent<ColoringScreenHandler>::OnDestroyed();
}

std::string ColoringScreenHandler::GetCharacterName() const { return Keys::TemplateKey(_categoryName, _characterIndex); }

// Moves _characterIndex as well as returning the key. At the last picture the index stays and the
// same key comes back; the previous-name method does likewise at 1.
std::string ColoringScreenHandler::GetNextCharacterName() {
    if (_characterIndex <= Keys::PicturesPerCategory - 1) _characterIndex = _characterIndex + 1;
    return GetCharacterName();
}

std::string ColoringScreenHandler::GetPrevCharacterName() {
    if (_characterIndex > 1) _characterIndex = _characterIndex - 1;
    return GetCharacterName();
}

std::string ColoringScreenHandler::GetThumbnailFolderPath(const std::string& categoryName) {
    return Keys::ThumbnailFolder(categoryName);
}

// Loads a picture, restores its progress, plays its entry and then lists its parts. _loading and
// the touch block stay on from here until the entry ends or the load fails, and meanwhile picture
// changes and deletion are refused. The name is taken by value because the routine outlives the
// caller's string.
engine::Routine ColoringScreenHandler::LoadCharacter(std::string characterName) {
    _loading = true;
    BlockTouch(true);
    const std::string page = engine::Str(std::string(_categoryName), "_", int(_characterIndex));
    if (AppServices::ServicesManager::Instance)
        AppServices::ServicesManager::Instance->SendEvent("sub_category_click", "sub_category_type", "CBN_" + page);
    engine::Log::Info(engine::Str("Category : CBN_", std::string(_categoryName), " :: ", std::string(_categoryName),
                                  int(_characterIndex)));

    PluginManager* plugins = PluginManager::Instance.get();
    auto handle = plugins ? plugins->LoadAsset<engine::TemplateAsset>(characterName)
                          : engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>{};
    engine::Entity* character = nullptr;
    if (handle.IsValid()) {
        co_await handle.operation();
        // Queued before the status is looked at, so the handle of a failed load is released later
        // as well.
        _loadOperationQueue.push_back(handle);
        if (handle.Status() == engine::AsyncStatus::Succeeded && handle.Result())
            character = engine::Templates::Instantiate(handle.Result()->key, transform());
    }
    ColoringCharacterHandler* handler = character ? character->GetComponent<ColoringCharacterHandler>() : nullptr;
    if (!handler) {
        // Nothing to play: the screen stays usable and says so.
        if (character) engine::Destroy(character);
        engine::Log::Error("ColorByNumber: no picture could be made of " + characterName);
        PlayCommon(VazeDuzOzadiv::CommonSound::Error);
        _loading = false;
        BlockTouch(false);
        co_return;
    }
    character->transform()->SetPosition(transform()->position());
    character->transform()->SetRotation(engine::Quaternion::identity());
    _characterObj = character;

    // The palette ends with an invisible, inert spacer so its last pencil can scroll clear.
    engine::Transform* paletteHolder = character->transform()->childCount() > 1 ? character->transform()->GetChild(1) : nullptr;
    // The palette is found by position: the root's second child, then that one's first child. A
    // template with another child order would have no spacer and no colorScrollRect.
    engine::Transform* paletteView = paletteHolder && paletteHolder->childCount() > 0 ? paletteHolder->GetChild(0) : nullptr;
    engine::ScrollRect* scroll = paletteView ? paletteView->entity()->GetComponent<engine::ScrollRect>() : nullptr;
    colorScrollRect = scroll ? RectOf(scroll) : nullptr;
    if (scroll && scroll->content && scroll->content->childCount() > 0) {
        engine::Entity* last = scroll->content->GetChild(scroll->content->childCount() - 1)->entity();
        // Copying the last pencil gives the spacer the same build as its neighbours; the lines
        // below take away its look and its function.
        engine::Entity* spacer = engine::Instantiate(last, scroll->content.get());
        spacer->SetName(SpacerName);
        if (auto* image = spacer->GetComponent<engine::Image>()) image->color = engine::Color(1, 1, 1, 0);
        if (auto* button = spacer->GetComponent<engine::Button>()) button->SetInteractable(false);
        // Only the spacer's own look goes: its number and pencil are not for show either.
        for (engine::Transform* child : spacer->transform()->children()) child->entity()->SetActive(false);
        if (auto* pencil = spacer->GetComponent<ColorPaletteTap>()) pencil->SetEnabled(false);
    }

    // Must be set before RestoreProgress, which reaches the parts and pencils through it.
    _characterHandler = handler;
    RestoreProgress(*character);

    // Going to the next picture enters from +_spawnOffset while the old one leaves towards
    // -_spawnOffset; going back mirrors both, so the two move the same way.
    const float d = handler->PlayEntryAnimation(_direction == Direction::Left ? -float(_spawnOffset) : float(_spawnOffset));
    co_await engine::Wait(d);
    // The front handle belongs to an earlier load and is released only once a newer one is queued
    // behind it, so the current picture's asset stays held.
    if (_loadOperationQueue.size() > 1) {
        _loadOperationQueue.front().Release();
        _loadOperationQueue.pop_front();
    }
    _loading = false;
    BlockTouch(false);
    AdjustUIforAd();
    if (isGameOver) CameraTwinAnim();
    // Emptied first because GetMatchingList appends to both lists.
    ClearList();
    OnCharacterReady.Raise();
    co_await engine::Wait(MatchDelaySeconds);
    if (_delete) engine::Tweens::Rotate(_delete->transform(), {0, 0, 0}, 0);
    // Sets count, and from then on OnFrame can detect the end of the picture.
    GetMatchingList();
}

// Applies the saved record to a freshly made picture. Parts and pencils are matched by entity
// name, so renaming one in the template cuts it off from records already written.
void ColoringScreenHandler::RestoreProgress(engine::Entity& character) {
    auto* save = character.GetComponent<CBNCharacterSaveState>();
    std::optional<SingleCharacterInfo> record = save ? save->LoadFromJson() : std::nullopt;
    if (!record) return;
    auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    int restored = 0;
    for (const engine::Ref<ColorTap>& part : _characterHandler->CharacterParts())
        if (part && listed(record->coloredParts, part->entity()->name())) {
            part->RestoreColored();
            ++restored;
        }
    for (const engine::Ref<ColorPaletteTap>& pencil : _characterHandler->ColorPaletteTaps())
        if (pencil && listed(record->colorPalette, pencil->entity()->name())) pencil->entity()->SetActive(false);
    isGameOver = record->colorCompleted;
    counter = record->counter;
    // A record whose count disagrees with the parts it names would never let the picture end.
    if (!isGameOver && counter != restored) {
        engine::Log::Warning(engine::Str("ColorByNumber: the record counts ", int(counter), " parts but names ", restored));
        // A record that counts 7 but names 5 existing parts goes on from 5. With 12 parts in the
        // picture, 7 more correct taps then reach the end.
        counter = restored;
    }
}

void ColoringScreenHandler::GetMatchingList() {
    if (!_characterObj) return;
    count = ColorTap::GetMatchingList(*_characterObj, match2, pensils);
}

void ColoringScreenHandler::ClearList() {
    pensils.clear();
    match2.clear();
}

void ColoringScreenHandler::HandleParticle(bool on) {
    for (const auto& p : particleSystems)
        if (p) p->SetActive(on);
}

void ColoringScreenHandler::CameraTwinAnim() {
    if (!_camera) return;
    engine::Sequence::Create()
        ->Append(engine::Tweens::AnchorPos(_camera.get(), CameraMid, CameraMidSeconds))
        ->Append(engine::Tweens::AnchorPos(_camera.get(), CameraShown, CameraShownSeconds));
}

engine::Routine ColoringScreenHandler::MiniGameOver() {
    engine::Log::Info("mini game over");
    // OnCaptureEnded reads this flag to decide whether the camera button returns to its shown or
    // its hidden place.
    isGameOver = true;
    if (_characterHandler) _characterHandler->TweenColorPalette();
    PlayClip(victory);
    HandleParticle(true);
    CameraTwinAnim();
    co_await engine::Wait(1);
}

// Called for the banner, after a load and after a capture. It sets fixed end positions instead of
// offsets, so repeated calls give the same layout.
void ColoringScreenHandler::AdjustUIforAd() {
    engine::Log::Info("CBN :: Testing ui :: scroll view elements were managed");
    if (colorScrollRect) colorScrollRect->SetOffsetMax({colorScrollRect->offsetMax().x, ScrollTopWithBanner});
    MoveTwiceAtOnce(RectOf(_delete.get()), DeleteUp, DeleteDown);
    MoveYTwiceAtOnce(BackButtonRect(), BackUpY, BackDownY);
}

void ColoringScreenHandler::CaptureScreen() {
    // Stays set until sscompleted arrives, so a second press during a capture does nothing.
    if (_capturing) return;
    _capturing = true;
    if (engine::RectTransform* back = BackButtonRect()) engine::Tweens::AnchorPosY(back, CaptureAwayY, 0);
    if (engine::RectTransform* del = RectOf(_delete.get())) engine::Tweens::AnchorPosY(del, DeleteCaptureY, 0);
    if (!_camera) {
        ColoringGames::PaintableScreenshot::CheckPermission(FolderName, ImagePrefix);
        return;
    }
    // The capture is requested from the completion callback, after the camera button has been
    // moved away; requesting it at once could still catch the button in the image.
    engine::Tweens::AnchorPosY(_camera.get(), CaptureAwayY, 0)->OnComplete([] {
        ColoringGames::PaintableScreenshot::CheckPermission(FolderName, ImagePrefix);
    });
}

void ColoringScreenHandler::OnCaptureEnded() {
    // The event's bool is ignored by the subscription, so the controls come back whether the
    // capture worked or not.
    _capturing = false;
    AdjustUIforAd();
    // The camera button comes back where a finished picture shows it.
    if (_camera) engine::Tweens::AnchorPos(_camera.get(), isGameOver ? CameraShown : CameraHidden, 0);
}

void ColoringScreenHandler::DeleteCharacterState() {
    // Refused during a load, because the routine started below begins a load of its own.
    if (_loading || !_characterObj) return;
    PlayCommon(VazeDuzOzadiv::CommonSound::RemoveSticker);
    if (_delete) engine::Tweens::Rotate(_delete->transform(), {0, 0, 0}, 0);
    isGameOver = false;
    StartRoutine(ExitCharacterAnimation());
    if (_camera) engine::Tweens::AnchorPos(_camera.get(), CameraHidden, CameraHideSeconds);
    HandleParticle(false);
}

engine::Routine ColoringScreenHandler::ExitCharacterAnimation() {
    _loading = true;
    BlockTouch(true);
    // The record is deleted before the same picture is loaded again, so RestoreProgress finds
    // nothing to bring back.
    if (auto* save = _characterObj ? _characterObj->GetComponent<CBNCharacterSaveState>() : nullptr) save->Delete();
    float d = 0;
    if (_characterHandler) d = _characterHandler->PlayExitAnimation(float(_spawnOffset));
    // Dropped while the exit still plays, since the handler destroys the entity at its end. The
    // new load waits for that, unlike in ChangeCharacter, where the old picture leaves while the
    // next one loads.
    _characterObj = nullptr;
    _characterHandler = nullptr;
    ClearList();
    count = -1;
    co_await engine::Wait(d);
    StartRoutine(LoadCharacter(GetCharacterName()));
}

void ColoringScreenHandler::LoadNextCharacter() { ChangeCharacter(Direction::Right, +1); }
void ColoringScreenHandler::LoadPrevCharacter() { ChangeCharacter(Direction::Left, -1); }

void ColoringScreenHandler::ChangeCharacter(Direction direction, int step) {
    if (_loading) return;
    const int index = std::clamp(_characterIndex + step, 1, Keys::PicturesPerCategory);
    // On picture 1 a step of -1 gives 0, clamped back to 1, so the call ends here with no sound,
    // save or reload.
    if (index == _characterIndex) return;
    _direction = direction;
    PlayCommon(VazeDuzOzadiv::CommonSound::ButtonClick);
    // The picture on screen leaves with its thumbnail and its progress, under its own key.
    if (_characterObj) {
        // Both saves come before _characterIndex changes, because the thumbnail's file name is
        // built from it, and before the exit starts to move and shrink the picture.
        SaveCurrentCharacterState();
        if (auto* save = _characterObj->GetComponent<CBNCharacterSaveState>()) save->SaveToJson();
        if (_characterHandler) _characterHandler->PlayExitAnimation(direction == Direction::Right ? -float(_spawnOffset) : float(_spawnOffset));
        else engine::Destroy(_characterObj.get());
    }
    _characterObj = nullptr;
    _characterHandler = nullptr;
    ClearList();
    count = -1;
    // Starting values for the next picture; RestoreProgress overwrites them when that picture has
    // a record.
    counter = 0;
    isGameOver = false;
    _characterIndex = index;
    // Re-keyed before the load: the new picture's progress file is its own.
    GameSelectionManager::ColoringStickerIndex = index;
    GameSelectionManager::singleGameName = engine::Str(std::string(_realCategoryName), "_", index);
    HandleParticle(false);
    ResetPickedColor();
    if (_camera) engine::Tweens::AnchorPos(_camera.get(), CameraHidden, CameraHideSeconds);
    StartRoutine(LoadCharacter(GetCharacterName()));
}

void ColoringScreenHandler::ResetPickedColor() {
    if (MainCamera) engine::Tweens::Move(MainCamera->transform(), {0, 0, -10}, ResetCameraSeconds);
    // With None selected, a tap on a part plays the error sound until a pencil is picked again.
    selectedColorName = ColorNames::None;
    selectedColor = engine::Color::clear();
}

// Moves the character to the origin at a fixed scale for the shot and puts it back afterwards.
// This relies on Save drawing before it returns. Restoring the exact scale also keeps the stored
// fit valid, so FitCharacter does not run again because of it.
void ColoringScreenHandler::SaveThumbnail(const std::string& categoryName, const std::string& fileName) {
    engine::Entity* parts = _characterHandler && _characterHandler->character ? _characterHandler->character.get() : nullptr;
    // The thumbnail frames the whole picture at its own scale, whatever its place on screen.
    const engine::Vector3 place = parts ? parts->transform()->localPosition() : engine::Vector3{};
    const engine::Vector3 size = parts ? parts->transform()->localScale() : engine::Vector3{1, 1, 1};
    if (parts) {
        parts->transform()->SetLocalPosition({0, 0, 0});
        parts->transform()->SetLocalScale({ThumbnailScale, ThumbnailScale, 1});
    }
    ColoringGames::PaintableScreenshot::Save(GetThumbnailFolderPath(categoryName), fileName, engine::Color(0, 0, 0, 0),
                                             LayerName, ImageSize, ImageSize, ImageSize, ImageSize, 0);
    if (parts) {
        parts->transform()->SetLocalPosition(place);
        parts->transform()->SetLocalScale(size);
    }
}

void ColoringScreenHandler::SaveCurrentCharacterState() {
    // Nothing on screen yet: there is no picture to draw.
    if (!_characterObj || !_characterHandler) return;
    SaveThumbnail(_realCategoryName, engine::Str(std::string(_categoryName), "_", int(_characterIndex)));
}

void ColoringScreenHandler::OnBackPressed() {
    if (engine::RectTransform* back = BackButtonRect()) engine::Tweens::AnchorPosY(back, BackRestY, 0);
    // Saved while the picture still exists; during a load both references may be null and no
    // thumbnail is written.
    SaveCurrentCharacterState();
    if (AppServices::NativeAdLoader::instance) AppServices::NativeAdLoader::instance->SetNativeAd(false);
    LoadAdDelayed();
}

void ColoringScreenHandler::LoadAdDelayed() {
    engine::Log::Info("Testing ON back pressed in coloring scene and show interstitial ad called ");
    // Unowned on purpose: the interstitial comes after the screen has gone.
    [](int ms) -> engine::Task<> {
        // The delay is a parameter and not a capture: the lambda object is a temporary that is
        // gone when the coroutine resumes, while parameters live in the coroutine's own frame.
        co_await engine::Delay(ms);
        // Looked up after the wait, since the instance may have changed or gone in those two
        // seconds.
        if (VazeDuzOzadiv::Scripts::AdsHandler::Instance) VazeDuzOzadiv::Scripts::AdsHandler::Instance->ShowInterstitialAd();
    }(InterstitialDelayMs);
}

void ColoringScreenHandler::PlayColorTap() { PlayClip(colorTap); }
void ColoringScreenHandler::PlaySelectButton() { PlayClip(selectButton); }

}  // namespace _Wombrel::ColorByNumber::Scripts
