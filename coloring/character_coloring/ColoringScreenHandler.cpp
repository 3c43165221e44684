/*
 * Runs the coloring screen one page at a time: loads the page's picture, swaps it for a neighbour,
 * saves painting and thumbnail, and leads on to the sticker scene or the gallery. _categoryName
 * and _characterIndex name both the page's asset and its saved files, so saving comes before the
 * index moves. _characterObj and _ColoringManager are set together once a picture is placed and
 * stay empty while one is being swapped, which turns the saves into no-ops. Loading, the banner
 * and the screen capture are routines of the screen, while the delayed interstitial runs on its
 * own.
 */
#include "coloring/character_coloring/ColoringScreenHandler.h"

#include <algorithm>
#include <cctype>
#include "app/foundation/extensions/DateTimeExtension.h"
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneHandler.h"
#include "app/screens/ExploreSceneHooks.h"
#include "coloring/palettes/RightPanelItems.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "engine/device/Gallery.h"
#include "engine/device/ui/Alerts.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BannerAdLoader.h"
#include "services/ads/NativeAdLoader.h"
#include "services/analytics/ServicesManager.h"

namespace ColoringGames {

namespace Template = VoskBase::Core::GameTemplates::Coloring;
using AppShell::GameSelectionManager;
using VazeDuzOzadiv::PluginManager;

namespace {
constexpr engine::Vector3 SpawnPosition{-2, 0, 0};
constexpr float ShownScale = 2;
constexpr float ThumbnailScale = 3;
constexpr float ThumbnailCameraX = -1.8f;
constexpr const char* ThumbnailsFolder = "Thumbnails/";
constexpr const char* TextureSuffix = "_512";
constexpr float ScrollTopWithBanner = -160;
// The back button drops 150 units, from -100 to -250, to make room for the banner. It belongs to
// PluginManager and not to this screen, so GoBack, OnDrawingComplete and LoadStickerColoring put
// it back to this rest value.
constexpr float BackButtonRestY = -100;
constexpr float BackButtonWithBannerY = -250;
constexpr float CompleteButtonUpY = 150;
constexpr float CameraButtonDownY = -61;
constexpr float CompleteSlideSeconds = 0.5f;
constexpr int BannerDelayMs = 1000;
constexpr int InterstitialDelayMs = 2000;
constexpr float SwitchSeconds = 0.5f;
constexpr const char* TemplateKind = "Template";

// Null when the plugin manager, its button or a RectTransform is missing; MoveBackButton then does
// nothing.
engine::RectTransform* BackButtonRect() {
    if (!PluginManager::Instance) return nullptr;
    engine::Ref<engine::Button> back = PluginManager::Instance->backButton();
    return back ? dynamic_cast<engine::RectTransform*>(back->transform()) : nullptr;
}

// "At once": a tween of no duration, as the shared back button is moved everywhere else.
void MoveBackButton(float y) {
    if (engine::RectTransform* rt = BackButtonRect()) engine::Tweens::AnchorPosY(rt, y, 0);
}

void HideBanner() {
    if (AppServices::BannerAdLoader::Instance) AppServices::BannerAdLoader::Instance->HideBannerAd();
}

void SetScale(engine::Entity* e, float s) {
    if (e) e->transform()->SetLocalScale({s, s, s});
}

// "<category>_<digits>.prefab" -> digits; 0 for any other name.
int PageNumber(const std::string& fileName, const std::string& category) {
    // With category "Accessories", "Accessories_12.prefab" gives 12, while "Accessories_.prefab"
    // and "Accessories_1b.prefab" give 0. The size test comes first and asks for at least one
    // character between head and tail, so the compare and substr calls stay inside the name.
    const std::string head = category + "_", tail = ".prefab";
    if (fileName.size() <= head.size() + tail.size() || fileName.compare(0, head.size(), head) != 0 ||
        fileName.compare(fileName.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string digits = fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    // Six digits at most, so std::stoi cannot overflow. The unsigned char parameter matters too:
    // std::isdigit is undefined for the negative values a plain char may hold.
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoi(digits);
}
}  // namespace

void ColoringScreenHandler::OnCreated() {
    openDecorationFromColoring = false;
    // Half the screen's width in world units, which is how far a leaving picture slides. At 2000 x
    // 1000 the ratio is 2 and the offset equals WorldHeight. The casts avoid whole-number
    // division, and max keeps a height of 0 from dividing by zero.
    _spawnOffset = float(engine::Screen::width) / float(std::max(1, engine::Screen::height)) * WorldHeight * 0.5f;
    // Page and category are copied from the selection here because OnFirstFrame builds the asset
    // name from them.
    _categoryName = AppShell::ToString(GameSelectionManager::ColoringSelectedCategory);
    _characterIndex = GameSelectionManager::ColoringStickerIndex;
    const std::string page = engine::Str(std::string(_categoryName), "_", int(_characterIndex));
    if (AppServices::ServicesManager::Instance)
        AppServices::ServicesManager::Instance->SendEvent("sub_category_click", "sub_category_type", page);
    engine::Log::Info(engine::Str("Category : ", std::string(_categoryName), " :: ", int(_characterIndex)));
    StartRoutine(ShowDelayedBannerAd());
}

void ColoringScreenHandler::OnEnabled() {
    // The callback holds a bare this, so OnDisabled has to remove it.
    _back = VazeDuzOzadiv::SceneHandler::OnBackPressed.Add([this] { GoBack(); });
}

void ColoringScreenHandler::OnDisabled() { _back.Remove(); }

void ColoringScreenHandler::OnFirstFrame() { StartRoutine(LoadCharacter(GetCharacterName())); }

void ColoringScreenHandler::OnDestroyed() {
    if (AppServices::NativeAdLoader::instance) AppServices::NativeAdLoader::instance->LoadNativeAd();
    // LoadCharacter queues the handle of each finished load, failed ones included. They are
    // released here together and not on a page change, so handles for visited pages add up while
    // the screen lives.
    for (auto& handle : _loadOperationQueue) handle.Release();
    _loadOperationQueue.clear();
}

std::string ColoringScreenHandler::GetCharacterName() const {
    return engine::Str(std::string(_categoryName), "_", int(_characterIndex), ".prefab");
}

std::string ColoringScreenHandler::GetPrevCharacterName() const {
    // Page 1 is its own predecessor: max(1, 1 - 1) is 1 again. The next name stops at the last
    // page in the same way.
    return engine::Str(std::string(_categoryName), "_", std::max(1, _characterIndex - 1), ".prefab");
}

std::string ColoringScreenHandler::GetNextCharacterName() const {
    return engine::Str(std::string(_categoryName), "_", std::min(PageCount(_categoryName), _characterIndex + 1),
                       ".prefab");
}

// The highest page number among the category's template assets, not how many there are: pages 1, 2
// and 5 give 5. Without a plugin manager, an asset handler or a matching page the answer is 1, so
// the range 1 to PageCount used for clamping is never empty.
int ColoringScreenHandler::PageCount(const std::string& category) {
    int count = 0;
    if (PluginManager::Instance && PluginManager::Instance->assetHandler()) {
        const auto& byType = PluginManager::Instance->assetHandler()->locationsByType();
        if (auto it = byType.find(TemplateKind); it != byType.end())
            for (const engine::AssetLocation& loc : it->second) {
                // Only the part after the last slash is matched; an address without a slash is
                // taken whole.
                const size_t slash = loc.address.rfind('/');
                count = std::max(count, PageNumber(loc.address.substr(slash == std::string::npos ? 0 : slash + 1), category));
            }
    }
    return std::max(1, count);
}

std::string ColoringScreenHandler::GetColoringFolderPath(const std::string& category, const std::string& character) {
    return std::string(RootFolder) + "/" + category + "/" + character;
}

// Joins all digits found anywhere in the text, so "a1b23" gives 123; text without digits gives 0.
int ColoringScreenHandler::ReturnDigit(const std::string& text) {
    std::string digits;
    for (unsigned char c : text)
        if (std::isdigit(c)) digits += char(c);
    if (digits.empty()) return 0;
    // More digits than an int holds keep the last value that fits, never throw.
    long long v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        // v is wider than int, so the test runs before anything is lost: "2147483648" passes the
        // limit at its last digit and returns 214748364.
        if (v > INT32_MAX) return int(v / 10);
    }
    return int(v);
}

void ColoringScreenHandler::RefreshNavigationButtons() {
    if (prevButton) prevButton->entity()->SetActive(false);
    if (nextButton) nextButton->entity()->SetActive(false);
}

void ColoringScreenHandler::LoadPrevCharacter() { ChangeCharacter(Direction::Left, -1); }
void ColoringScreenHandler::LoadNextCharacter() { ChangeCharacter(Direction::Right, +1); }

void ColoringScreenHandler::ChangeCharacter(Direction direction, int step) {
    // A change asked while one is loading would save a half-built picture over the page.
    if (_loading) return;
    _direction = direction;
    // Must come before the index changes, because the saved files are named after _characterIndex;
    // the other way round, this painting would land on the neighbour's page.
    SaveCurrentCharacterState();
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    // On page 1 a step of -1 gives 1 again, so the same page slides out and is loaded anew.
    _characterIndex = std::clamp(_characterIndex + step, 1, PageCount(_categoryName));
    // The picture reads its saved state back from the selected page.
    GameSelectionManager::ColoringStickerIndex = _characterIndex;
    StartRoutine(LoadCharacter(GetCharacterName()));
}

// Moves the old picture sideways by a signed distance and destroys it at the end. The callback
// holds a Ref, so a picture that went away earlier, for instance with the screen, is not destroyed
// twice.
void ColoringScreenHandler::SlideOut(engine::Entity& character, float distance) {
    engine::Ref<engine::Entity> leaving(&character);
    engine::Tweens::MoveX(character.transform(), character.transform()->position().x + distance, ExitSeconds)
        ->OnComplete([leaving] {
            if (leaving) engine::Destroy(leaving.get());
        });
}

// Slides the old picture out, loads and instantiates the new one, then hands it to the game, the
// undo handler and the tool panel. The name is taken by value because the routine outlives the
// caller's temporary string. Touch is blocked and _loading set for the whole run, so each way out
// of the routine has to undo both.
engine::Routine ColoringScreenHandler::LoadCharacter(std::string characterName) {
    _loading = true;
    PluginManager* plugins = PluginManager::Instance.get();
    if (plugins) plugins->BlockTouch(true);

    // The character on screen leaves, whoever built it; the new one loads while it slides.
    if (engine::Entity* old = _characterObj.get()) {
        // Cleared before the first wait: _characterIndex already names the new page, so a GoBack
        // during the change must find nothing to save.
        _characterObj = nullptr;
        _ColoringManager = nullptr;
        if (PaintingGame::RightPanelItems* panel = PaintingGame::RightPanelItems::instance.get()) panel->UseManager(nullptr);
        // Going to the previous page pushes the old picture right, going to the next pushes it
        // left.
        SlideOut(*old, _direction == Direction::Left ? float(_spawnOffset) : -float(_spawnOffset));
        // Only a third of the slide is waited for; the rest plays while the asset loads.
        co_await engine::Wait(ExitSeconds / 3);
    }

    engine::Entity* character = nullptr;
    Template::ColoringMultipleSprites* coloring = nullptr;
    auto handle = plugins ? plugins->LoadAsset<engine::TemplateAsset>(characterName)
                          : engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>{};
    if (handle.IsValid()) {
        engine::AsyncOperationPtr op = handle.operation();
        co_await op;
        _loadOperationQueue.push_back(handle);
        // Set ahead of Instantiate, so components created with the picture already find this mode.
        Template::ColoringGameManager::currentMode = "color";
        if (handle.Status() == engine::AsyncStatus::Succeeded && handle.Result()) {
            // The picture's decode runs on the engine's worker while frames go on.
            const std::string key = handle.Result()->key;
            // Prepare only starts the work; the loop gives up one frame at a time until it is
            // done, so Instantiate comes after the decode.
            engine::Templates::Prepare(key);
            while (engine::Templates::Preparing(key)) co_await engine::NextFrame();
            character = engine::Templates::Instantiate(key, transform());
        }
    }
    // The page may color a child of its root (the picture under the page).
    if (character) coloring = character->GetComponentInChildren<Template::ColoringMultipleSprites>();
    // Reached for an invalid handle, a failed load, or a template without a coloring component.
    // The half-useful entity is removed, and touch and _loading are released so the child can
    // still change page. OnCharacterReady is not raised.
    if (!coloring) {
        if (character) engine::Destroy(character);
        engine::Log::Error(engine::Str("ColoringScreenHandler: no coloring picture for ", characterName));
        _loading = false;
        if (PluginManager::Instance) PluginManager::Instance->BlockTouch(false);
        co_return;
    }

    character->transform()->SetPosition(SpawnPosition);
    character->transform()->SetRotation(engine::Quaternion::identity());
    SetScale(character, ShownScale);
    _characterObj = character;
    _ColoringManager = coloring;
    if (ColoringGame) {
        // Slot 0 is this screen's picture; an empty list needs one element before it can be
        // assigned.
        if (ColoringGame->_coloringManger.empty()) ColoringGame->_coloringManger.resize(1);
        ColoringGame->_coloringManger[0] = coloring;
    }
    if (_unredoHandler) _unredoHandler->SetCManager(coloring);
    // The panel hands the new page the tool and colour the child had chosen.
    if (PaintingGame::RightPanelItems* panel = PaintingGame::RightPanelItems::instance.get()) panel->UseManager(coloring);
    // The thumbnail calls pass this same LayerName. An unknown name gives a negative number, and
    // the picture then keeps its own layer.
    const int layer = engine::Layers::NameToLayer(LayerName);
    if (layer >= 0) character->layer = layer;

    // Released before the event, so a listener may ask for another page at once without
    // ChangeCharacter turning it away.
    _loading = false;
    if (PluginManager::Instance) PluginManager::Instance->BlockTouch(false);
    OnCharacterReady.Raise();
}

void ColoringScreenHandler::SaveThumbnail(const std::string& folder, const std::string& fileName) {
    PaintableScreenshot::Save(folder, fileName, engine::Color(0, 0, 0, 0), LayerName, ImageSize, ImageSize, ImageSize,
                              ImageSize, ThumbnailCameraX);
}

// Queues the page's thumbnail and its painting. Page 3 of "Accessories" goes to
// "Thumbnails/Accessories" as "3", and its texture is saved under that category as "3_512". Does
// nothing without a picture, so callers need no check.
void ColoringScreenHandler::SaveCurrentCharacterState() {
    Template::ColoringMultipleSprites* coloring = _ColoringManager.get();
    // A picture still splitting has nothing painted yet; saving it would blank the page's progress.
    if (!coloring || !_characterObj || !coloring->Loaded()) return;
    // Rendered and read here; encoded and written on the engine's worker, which a scene switch
    // and a read of either file wait for.
    SetScale(_characterObj.get(), ThumbnailScale);
    PaintableScreenshot::SaveLater(ThumbnailsFolder + std::string(_categoryName), std::to_string(_characterIndex),
                                   engine::Color(0, 0, 0, 0), LayerName, ImageSize, ImageSize, ImageSize, ImageSize,
                                   ThumbnailCameraX);
    // The picture is enlarged from 2 to 3 only for the render. SaveLater has rendered by the time
    // it returns, so the size can go back within the same call and no frame shows the larger
    // picture.
    SetScale(_characterObj.get(), ShownScale);
    coloring->SaveTextureLater(_categoryName, engine::Str(int(_characterIndex), TextureSuffix));
}

// Renders and writes the page's thumbnail before returning; unlike SaveCurrentCharacterState it
// leaves the painting alone.
void ColoringScreenHandler::Save() {
    if (!_characterObj) return;
    SetScale(_characterObj.get(), ThumbnailScale);
    SaveThumbnail(ThumbnailsFolder + std::string(_categoryName), std::to_string(_characterIndex));
    SetScale(_characterObj.get(), ShownScale);
}

void ColoringScreenHandler::OnCompleteButtonClicked() {
    if (!_characterObj) return;
    SetScale(_characterObj.get(), ThumbnailScale);
    // Named by prefix and time instead of page number, so it lands beside the page's own thumbnail
    // without replacing it.
    SaveThumbnail(ThumbnailsFolder + std::string(_categoryName),
                  engine::Str(ImagePrefix, "_", Library::Extensions::DateTimeExtension::Now()));
    SetScale(_characterObj.get(), ShownScale);
}

void ColoringScreenHandler::CompleteButtonClicked() {
    if (PluginManager::Instance && victory) PluginManager::Instance->PlaySound(victory);
    auto* complete = compeleteButton ? dynamic_cast<engine::RectTransform*>(compeleteButton->transform()) : nullptr;
    if (!complete) return;
    // The callback takes a Ref to the camera button and not this, so it does not depend on the
    // handler. The two slides run one after the other, 0.5 s each, and the camera button arrives
    // after 1 s.
    engine::Ref<engine::Entity> camera = cameraButton;
    engine::Tweens::AnchorPosY(complete, CompleteButtonUpY, CompleteSlideSeconds)->OnComplete([camera] {
        if (auto* rt = camera ? dynamic_cast<engine::RectTransform*>(camera->transform()) : nullptr)
            engine::Tweens::AnchorPosY(rt, CameraButtonDownY, CompleteSlideSeconds);
    });
}

void ColoringScreenHandler::PlayConfetti(engine::ParticleSystem* particles) {
    if (particles) particles->Play();
}

void ColoringScreenHandler::OnDrawingComplete() {
    MoveBackButton(BackButtonRestY);
    // A child who came from the sticker scene goes through GoBack, with its save and ad, and gets
    // no confetti.
    if (GameSelectionManager::SourceScene == StickerScene) {
        GoBack();
        return;
    }
    if (PluginManager::Instance && confettiSound) PluginManager::Instance->PlaySound(confettiSound);
    for (const auto& c : confettiList) PlayConfetti(c.get());
}

void ColoringScreenHandler::LoadStickerColoring() {
    if (!engine::SceneManager::Exists(StickerScene)) {
        // Until the sticker scene ships, the button answers as any unknown scene does (one logged
        // error, nothing changes) and the child's picture is kept.
        SaveCurrentCharacterState();
        if (PluginManager::Instance) PluginManager::Instance->SwitchScene(StickerScene, true, SwitchSeconds);
        return;
    }
    // Tells the sticker scene, together with the index, category and source scene stored below,
    // which page it was opened from. OnCreated clears it when a coloring screen is next built. All
    // of it is set before SwitchScene, as is the save, which needs the picture still in place.
    openDecorationFromColoring = true;
    HideBanner();
    SaveCurrentCharacterState();
    MoveBackButton(BackButtonRestY);
    stickerIndexFromColoring = GameSelectionManager::ColoringStickerIndex;
    GameSelectionManager::ExploreSelectedCategory = GameSelectionManager::ColoringSelectedCategory;
    GameSelectionManager::SourceScene = SceneName;
    if (PluginManager::Instance) PluginManager::Instance->SwitchScene(StickerScene, true, SwitchSeconds);
}

// Answers the back press and the finished drawing of a child who came from the sticker scene.
// SourceScene decides whether the explore scene is told about the return.
void ColoringScreenHandler::GoBack() {
    HideBanner();
    MoveBackButton(BackButtonRestY);
    if (GameSelectionManager::SourceScene == StickerScene) AppShell::ExploreSceneHooks::FromColoringScene = true;
    SaveCurrentCharacterState();
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
    LoadAdDelayed();
}

engine::Routine ColoringScreenHandler::ShowDelayedBannerAd() {
    // A routine of the screen, so it ends with the screen: a banner never shows over the next one.
    co_await engine::WaitRealtime(BannerDelayMs / 1000.0f);
    // Only the top edge moves, to 160 below its anchor; the right edge keeps its x. Either list
    // may be missing.
    for (engine::RectTransform* rt : {brushScrollRect.get(), palleteScrollRect.get()})
        if (rt) rt->SetOffsetMax({rt->offsetMax().x, ScrollTopWithBanner});
    MoveBackButton(BackButtonWithBannerY);
    if (AppServices::BannerAdLoader::Instance) AppServices::BannerAdLoader::Instance->ShowBannerAd();
}

void ColoringScreenHandler::LoadAdDelayed() {
    engine::Log::Info("Testing On back called in coloring scene and show Interstitial ad");
    // Unowned on purpose: the interstitial comes after the screen has gone.
    [](int ms) -> engine::Task<> {
        // ms is a parameter and not a capture because parameters are copied into the coroutine's
        // frame, while captures would be gone with the temporary lambda once this statement ends.
        co_await engine::Delay(ms);
        // Looked up after the delay, since the handler present at the call may have gone by then.
        if (VazeDuzOzadiv::Scripts::AdsHandler::Instance) VazeDuzOzadiv::Scripts::AdsHandler::Instance->ShowInterstitialAd();
    }(InterstitialDelayMs);
}

// The index follows the order of the labels given to Alerts::Show: 0 is "Open Settings", and
// "Cancel" needs no action.
void ColoringScreenHandler::OnAlertButton(int index) {
    if (index == 0) engine::device::Gallery::OpenAppSettings();
}

void ColoringScreenHandler::SaveToGallery() {
    using engine::device::Gallery;
    using engine::device::Permission;
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::CameraShutter);
    const Permission permission = Gallery::CheckPermission();
    if (permission == Permission::ShouldAsk) {
        engine::Log::Info("ColoringScreenHandler: requesting the gallery permission");
        // The answer may come after the screen has closed. The Ref is then empty and no capture
        // starts; a refusal also ends here, without an alert.
        engine::Ref<ColoringScreenHandler> self(this);
        Gallery::RequestPermission([self](Permission answer) {
            if (answer == Permission::Granted && self) self->StartRoutine(self->CaptureScreen());
        });
        return;
    }
    if (permission == Permission::Denied) {
        engine::Log::Info("ColoringScreenHandler: the gallery permission is denied");
        engine::device::Alerts::Show("Permission Required", "Please allow the external storage permission to use this feature.",
                                     {"Open Settings", "Cancel"}, &OnAlertButton);
        return;
    }
    engine::Log::Info("ColoringScreenHandler: the gallery permission is granted");
    StartRoutine(CaptureScreen());
}

// Hides the controls that must not appear in the picture, or brings back those the last hide
// recorded. The two calls come in pairs, as CaptureScreen makes them.
void ColoringScreenHandler::SetExcludedShown(bool shown) {
    if (!shown) {
        // Only what was showing comes back: a panel the child had closed stays closed.
        std::vector<engine::Ref<engine::Entity>> hidden;
        auto hide = [&hidden](engine::Entity* e) {
            // Skipping inactive entities also keeps one that is listed twice from being recorded
            // twice.
            if (!e || !e->activeSelf()) return;
            e->SetActive(false);
            hidden.emplace_back(e);
        };
        for (const auto& e : screenshotExclusionObjects) hide(e.get());
        // The back button and the camera button are hidden here whether or not the exclusion list
        // names them.
        if (PluginManager::Instance)
            if (engine::Ref<engine::Button> back = PluginManager::Instance->backButton()) hide(back->entity());
        hide(cameraButton.get());
        _hiddenForCapture = std::move(hidden);
        return;
    }
    // An entity destroyed since the hide leaves an empty Ref and is passed over.
    for (const auto& e : _hiddenForCapture.value())
        if (e) e->SetActive(true);
    _hiddenForCapture.value().clear();
}

engine::Routine ColoringScreenHandler::CaptureScreen() {
    // One capture at a time: a second would hide nothing and then show nothing back.
    if (_capturing) co_return;
    _capturing = true;
    SetExcludedShown(false);
    // The pixels are read only at the end of a frame, after the controls were switched off, so the
    // image is taken without them.
    co_await engine::EndOfFrame();
    std::vector<uint8_t> png;
    // When the read fails nothing is saved, but the routine still runs on, so the controls return
    // and _capturing is cleared.
    if (PaintableScreenshot::ReadScreenPng(png)) {
        const std::string name =
            engine::Str(ImagePrefix, "_", Library::Extensions::DateTimeExtension::Now(), ".png");
        // The callback captures nothing, so a result that arrives after the screen has closed can
        // still be logged.
        engine::device::Gallery::SaveImageToGallery(png, FolderName, name, [](bool success, std::string path) {
            engine::Log::Info(engine::Str("Media save result: ", success ? "True" : "False", " ", path));
        });
    }
    co_await engine::EndOfFrame();
    SetExcludedShown(true);
    _capturing = false;
}

}  // namespace ColoringGames
