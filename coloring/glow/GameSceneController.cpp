// coloring/glow/GameSceneController.cpp
#include "coloring/glow/GameSceneController.h"
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "coloring/glow/NeonSceneHandler.h"
#include "coloring/glow/drawTrail.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/device/Gallery.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "services/analytics/ServicesManager.h"

namespace ColoringGames {

using VazeDuzOzadiv::PluginManager;
using engine::device::Gallery;
using engine::device::Permission;

namespace {
constexpr int PictureSortingOrder = 10;
constexpr int StickerSortingOrder = 12;
constexpr float StickerZ = -2, StickerStartScale = 0.2f;
// The top panel slides along y between -125 and 450, and the lower one along x between
// lowerPanel_X and 400.
constexpr float TopShownY = -125, TopHiddenY = 450, LowerHiddenX = 400;
constexpr float EnterSeconds = 0.5f, ExitSeconds = 0.7f;
constexpr float TabGrowScale = 1.2f, TabGrowSeconds = 1;
constexpr float SaveCameraSize = 5, SaveMoveSeconds = 1;
constexpr float FlashHalfSeconds = 0.15f, AfterFlashSeconds = 0.3f;
constexpr float CameraZ = -10;
// The zoom's closest view against the resting one (its farthest), and the clear border round the
// trace area against the window's shorter side.
constexpr float ZoomInShare = 1.6f / 5, MarginShare = 0.015f;

void Show(const engine::Ref<engine::Entity>& e, bool on) {
    if (e) e->SetActive(on);
}

engine::Vector2 Window() { return {float(engine::Screen::width), float(engine::Screen::height)}; }

// Corners 0 and 2 are taken as opposite; the min and max on each axis keep the size from going
// negative when the panel is mirrored.
engine::Rect Corners(const engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                    std::max(c[0].y, c[2].y));
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    return engine::Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                                    std::max(a.yMax(), b.yMax()));
}

// The panel with what it holds (its card may reach past its rect), in window pixels, as it is
// when its anchored place is `shown`.
engine::Rect ShownRect(engine::RectTransform* panel, engine::Vector2 shown) {
    // The corners depend on the canvas, so its rect is brought up to date before they are read.
    if (auto* canvas = panel->entity()->GetComponentInParent<engine::Canvas>()) canvas->rootCanvas()->UpdateRect();
    engine::Rect r = Corners(panel);
    for (engine::Transform* c : panel->children())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(c); rt && rt->entity()->activeSelf()) r = Union(r, Corners(rt));
    // The anchored distance is in the parent's units and the parent's scale turns it into window
    // pixels. A top panel hidden at 450 and due at -125 under a scale of 0.5 moves by -575 * 0.5 =
    // -287.5 pixels.
    const float scale = panel->parent() ? panel->parent()->lossyScale().x : 1;
    const engine::Vector2 by = (shown - panel->anchoredPosition()) * scale;
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}
}  // namespace

void GameSceneController::OnCreated() { Instance = this; }

void GameSceneController::OnDestroyed() {
    // The global multi-touch setting goes back to its earlier value, but only if OnFirstFrame ran
    // and stored one.
    if (_multiTouchTaken) engine::Input::multiTouchEnabled = _multiTouchBefore;
    if (Instance == this) Instance = nullptr;
}

void GameSceneController::OnFirstFrame() {
    ShowTool("Color");
    if (m_DrawManager) buttonSound = m_DrawManager->GetComponent<engine::AudioSource>();
    Tint(disabledColor);
    Show(Permission_Panel, false);
    Show(Frame, false);
    // The old value must be read before the setting is switched on, since OnDestroyed puts it
    // back.
    _multiTouchBefore = engine::Input::multiTouchEnabled;
    _multiTouchTaken = true;
    engine::Input::multiTouchEnabled = true;
    m_currentStickers = 0;
    StartRoutine(LoadPicture());
}

void GameSceneController::OnFrame() {
    if (engine::Input::GetKeyDown(engine::BackKey)) GameSwitch("Back");
}

void GameSceneController::OnLateFrame() { Refit(); }

engine::Rect GameSceneController::TraceArea() const {
    if (m_TraceImage)
        // Its shape, not its bounds: the area is hidden while zooming and saving, and still counts.
        if (const auto* area = m_TraceImage->GetComponent<engine::Collider2D>()) return area->WorldShape().bounds();
    const auto* own = entity()->GetComponent<engine::SpriteRenderer>();
    if (!own || !own->sprite) return {};
    const engine::Bounds b = own->bounds();
    return engine::Rect::MinMaxRect(b.min().x, b.min().y, b.max().x, b.max().y);
}

// Each panel is measured at its shown place along the axis it slides on, even while it is hidden
// or moving. The resting view therefore stays steady through Panels_Enter and Panels_Exit.
std::vector<engine::Rect> GameSceneController::Furniture() const {
    std::vector<engine::Rect> out;
    if (TopPanel) out.push_back(ShownRect(TopPanel.get(), {TopPanel->anchoredPosition().x, TopShownY}));
    if (LowerPanel) out.push_back(ShownRect(LowerPanel.get(), {lowerPanel_X, LowerPanel->anchoredPosition().y}));
    return out;
}

CameraView GameSceneController::RestingView() const {
    const engine::Vector2 window = Window();
    return FitView(TraceArea(), window, Furniture(), MarginShare * std::min(window.x, window.y));
}

// Falls back to a view at the origin with the trail's end size when no resting view can be worked
// out.
CameraView GameSceneController::CompletionView() const {
    const CameraView rest = RestingView();
    return rest.orthographicSize > 0 ? rest : CameraView{{0, 0}, drawTrail::EndSize};
}

void GameSceneController::Place(const CameraView& view) {
    if (!m_MainCamera) return;
    m_MainCamera->transform()->SetPosition({view.position.x, view.position.y, CameraZ});
    m_MainCamera->orthographicSize = view.orthographicSize;
}

// The resting view follows the window; the camera is put there when the window changed (or on
// the first frame), so a zoom the child left or a glide under way is not undone every frame.
void GameSceneController::Refit() {
    const CameraView view = RestingView();
    // With no usable view, nothing is stored, so the first usable one still counts as new and
    // places the camera.
    if (view.orthographicSize <= 0) return;
    if (zoom) {
        // The limits follow the resting view: at a size of 5 the child can zoom in to 5 * 1.6 / 5
        // = 1.6 and out to 5.
        zoom->zoomOutMax = view.orthographicSize;
        zoom->zoomOutMin = view.orthographicSize * ZoomInShare;
        zoom->panCentre = view.position;
    }
    // This comparison needs the previous window, so it must come before the two assignments below.
    const bool resized = !_rest.value() || _restWindow.value() != Window();
    _rest = view;
    _restWindow = Window();
    if (!resized || !m_MainCamera) return;
    if (zoomOn) {
        // The zoom kept, about the new rest: a place outside the new pan bounds would refuse every pan.
        m_MainCamera->transform()->SetPosition({view.position.x, view.position.y, CameraZ});
        if (zoom) zoom->ZoomBy(0);
    } else if (!_saving) {
        Place(view);
    }
}

// Touch stays blocked from here until the load has ended, whether it succeeded or failed. The
// picture is optional all the way: any step that fails leaves it null, and the scene is still
// revealed and the panels still enter.
engine::Routine GameSceneController::LoadPicture() {
    const std::string key = AppShell::GameSelectionManager::singleGameName;
    engine::Log::Info("Category : " + key);
    if (AppServices::ServicesManager::Instance)
        AppServices::ServicesManager::Instance->SendEvent("sub_category_click", "sub_category_type", key);
    PluginManager* pm = PluginManager::Instance.get();
    if (pm) pm->BlockTouch(true);
    engine::SpritePtr picture;
    auto handle = pm ? pm->LoadAsset<engine::TemplateAsset>(key) : engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>{};
    if (handle.IsValid()) {
        co_await handle.operation();
        if (handle.Status() == engine::AsyncStatus::Succeeded && handle.Result())
            if (engine::Entity* built = engine::Templates::Instantiate(handle.Result()->key)) {
                if (auto* sr = built->GetComponentInChildren<engine::SpriteRenderer>()) picture = sr->sprite;
                engine::DestroyImmediate(built);
            }
        handle.Release();
    }
    auto* own = entity()->GetComponent<engine::SpriteRenderer>();
    if (!own) own = entity()->AddComponent<engine::SpriteRenderer>();
    own->sortingOrder = PictureSortingOrder;
    own->sprite = picture;
    // Without its picture the screen still draws: the child is not left behind a blocked screen.
    if (!picture) engine::Log::Error("GameSceneController: no glow picture for " + key);
    _loaded = true;
    // The load may have taken many frames, so the manager is looked up again instead of trusting
    // the pointer from before the wait.
    if ((pm = PluginManager::Instance.get())) {
        pm->RevealScene();
        pm->BlockTouch(false);
    }
    co_await engine::Wait(1);
    Panels_Enter();
}

void GameSceneController::PlayButton() {
    if (buttonSound && buttonSound->isActiveAndEnabled()) buttonSound->Play();
}

void GameSceneController::Tint(const std::string& html) {
    // A string that does not parse as a colour leaves the button's colour as it was.
    engine::Color c;
    if (m_ZoomButton && engine::Color::TryParseHtmlString(html.c_str(), c)) m_ZoomButton->color = c;
}

void GameSceneController::ShowDrawing(bool show) {
    Show(m_TraceImage, show);
    Show(m_DrawManager, show);
}

// Zooming and drawing exclude each other: the trace area and the draw manager are hidden while the
// zoom component is enabled, so a drag does one or the other.
void GameSceneController::SetZoom(bool on, bool tint) {
    if (tint) Tint(on ? enabledColor : disabledColor);
    zoomOn = on;
    ShowDrawing(!on);
    if (zoom) zoom->SetEnabled(on);
}

void GameSceneController::Panels_Enter() {
    if (TopPanel) engine::Tweens::AnchorPosY(TopPanel.get(), TopShownY, EnterSeconds);
    if (LowerPanel) engine::Tweens::AnchorPosX(LowerPanel.get(), lowerPanel_X, EnterSeconds);
}

void GameSceneController::Panels_Exit() {
    if (TopPanel) engine::Tweens::AnchorPosY(TopPanel.get(), TopHiddenY, ExitSeconds);
    if (LowerPanel) engine::Tweens::AnchorPosX(LowerPanel.get(), LowerHiddenX, ExitSeconds);
}

void GameSceneController::ShowTool(const std::string& tool) {
    // Raised before the chosen tab is grown, because CategoryHighlighter answers by scaling its
    // tabs back to 1; raised afterwards, it would start shrinking the tab just chosen.
    selectionChanged.Raise();
    for (const auto* e : {&m_ColorPanel, &m_StickerPanel, &m_BrushPanel, &m_ColorPanel_selector,
                          &m_StickerPanel_selector, &m_BrushPanel_selector})
        Show(*e, false);
    auto open = [](const engine::Ref<engine::Entity>& panel, const engine::Ref<engine::Entity>& mark,
                   const engine::Ref<engine::RectTransform>& tab) {
        Show(panel, true);
        Show(mark, true);
        if (tab) engine::Tweens::Scale(tab.get(), TabGrowScale, TabGrowSeconds);
    };
    // A name other than these three leaves every panel and marker closed.
    if (tool == "Color") open(m_ColorPanel, m_ColorPanel_selector, colors);
    else if (tool == "Stickers") open(m_StickerPanel, m_StickerPanel_selector, stickers);
    else if (tool == "Brush") open(m_BrushPanel, m_BrushPanel_selector, brushScale);
}

void GameSceneController::GameSwitch(const std::string& name) {
    PlayButton();
    if (name == "Zoom") {
        SetZoom(!zoomOn, true);
    } else if (name == "Save") {
        // A press while a save is running is dropped; SaveRoutine clears the flag as its last
        // step.
        if (_saving) return;
        const Permission p = Gallery::CheckPermission();
        engine::Log::Info(engine::Str("Permission: ", p == Permission::Granted ? "Granted" : p == Permission::Denied ? "Denied" : "ShouldAsk"));
        if (p == Permission::Denied) {
            Show(Permission_Panel, true);
        } else if (p == Permission::Granted) {
            engine::Log::Info("--granted");
            StartRoutine(SaveRoutine(engine::Screen::width, engine::Screen::height));
        } else {
            // The answer is not used here, so this press saves nothing even when permission is
            // given; it takes another press of Save.
            Gallery::RequestPermission([](Permission) {});
        }
    } else if (name == "Back") {
        // Through the framework's back and its stack: the direct road named no scene.
        if (auto* neon = engine::FindFirst<NeonSceneHandler>()) neon->GoToSelectionScreen();
        else if (PluginManager::Instance) PluginManager::Instance->OnBack();
    } else if (name == "Permission Close") {
        Show(Permission_Panel, false);
    } else if (name == "Max Stickers") {
        Show(maxStickers_Panel, false);
    }
}

void GameSceneController::allowPermission() {
    Gallery::RequestPermission([](Permission) {});
    Show(Permission_Panel, false);
}

void GameSceneController::ChangeColorCall(const std::string& trailTemplateKey) {
    PlayButton();
    // Picking a colour means drawing, so zoom ends first and the draw manager is active again
    // before the trail changes.
    if (zoomOn) SetZoom(false, false);
    if (drawTrail::Instance) drawTrail::Instance->changeColor(trailTemplateKey);
}

// The colour comes from whichever object the event system holds as selected, so the pressed button
// must be the selected one. When that object has no image, the current colour stays.
void GameSceneController::Update_Color() {
    engine::EventSystem* es = engine::EventSystem::current();
    engine::Entity* selected = es ? es->currentSelectedGameObject() : nullptr;
    const engine::Image* img = selected ? selected->GetComponent<engine::Image>() : nullptr;
    if (!img || !m_Current_Color) return;
    m_Current_Color->sprite = img->sprite;
    m_Current_Color->color = img->color;
}

void GameSceneController::Handle_Frame_Logo(bool show) { Show(Frame, show); }

// The numbers are joined without padding: 9:05:07 gives Screenshot957.png.
std::string GameSceneController::ScreenshotName(int hour, int minute, int second) {
    return engine::Str("Screenshot", hour, minute, second, ".png");
}

// Clears the screen for the picture, reads it back as a PNG, hands it to the gallery and waits for
// the answer, then restores the panels, the camera and the drawing. A failed read skips the
// gallery and still goes through the whole restore, so the screen never stays in its saving state
// for that reason.
engine::Routine GameSceneController::SaveRoutine(int width, int height) {
    _saving = true;
    ShowDrawing(false);
    if (zoom) zoom->SetEnabled(false);
    Tint(disabledColor);
    zoomOn = false;
    if (m_MainCamera) {
        // The panels leave: the whole window is the picture's, at the save's own size or what a
        // narrow window needs to show it whole.
        const engine::Vector2 window = Window();
        const CameraView whole = FitView(TraceArea(), window, {}, MarginShare * std::min(window.x, window.y));
        engine::Tweens::Move(m_MainCamera->transform(), {whole.position.x, whole.position.y, CameraZ}, SaveMoveSeconds);
        // The larger size wins: a picture that needs 4 is shown at 5, while one that needs 7 in a
        // narrow window gets 7.
        engine::Tweens::OrthoSize(m_MainCamera.get(), std::max(SaveCameraSize, whole.orthographicSize), SaveMoveSeconds);
    }
    Panels_Exit();
    // One second covers both the camera move (1 s) and the panels' exit (0.7 s), so neither is
    // caught halfway in the picture.
    co_await engine::Wait(1);
    co_await engine::EndOfFrame();

    // The frame is switched on before the next end of frame, so that it has been drawn when the
    // screen is read.
    Show(Frame, true);
    const engine::LocalDateTime now = engine::Clock::Now();
    const std::string fileName = ScreenshotName(now.hour, now.minute, now.second);
    std::error_code ec;
    // The folder's first character is dropped because a right-hand path that starts with a slash
    // would replace the data folder instead of extending it. A failure lands in ec and does not
    // throw.
    std::filesystem::create_directories(engine::Paths::DataFolder() / std::string(ScreenshotsFolder).substr(1), ec);
    co_await engine::EndOfFrame();

    std::vector<uint8_t> png;
    const bool read = PaintableScreenshot::ReadScreenPng(png) && width > 0 && height > 0;
    co_await engine::NextFrame();

    // The gallery may answer on a later frame, so the result lives in shared storage that the
    // callback owns too. The path is written before the answer, because the answer is what ends
    // the wait below.
    auto answer = std::make_shared<std::optional<bool>>();
    auto where = std::make_shared<std::string>();
    if (read) {
        Gallery::SaveImageToGallery(png, GalleryAlbum, fileName, [answer, where](bool ok, std::string path) {
            *where = std::move(path);
            *answer = ok;
        });
        png = {};
        co_await engine::Until([&answer] { return answer->has_value(); });
    }
    const bool saved = read && answer->value_or(false);
    if (saved) {
        engine::Log::Info("Picture has been saved at:\n" + *where);
        if (cameraSound && cameraSound->isActiveAndEnabled()) cameraSound->Play();
        ShowFlash();
    } else {
        engine::Log::Warning("GameSceneController: the picture did not reach the gallery");
    }
    // Raised after a failure as well, with false, so listeners can count on one call per save that
    // gets this far.
    saveEnded.Raise(saved);
    // As long as the flash's two halves, 0.15 + 0.15 = 0.3 s, so the frame stays up while the
    // flash plays.
    co_await engine::WaitRealtime(AfterFlashSeconds);

    Show(Frame, false);
    Panels_Enter();
    // Worked out again here because the window may have changed since the save began.
    if (const CameraView rest = RestingView(); m_MainCamera && rest.orthographicSize > 0) {
        engine::Tweens::Move(m_MainCamera->transform(), {rest.position.x, rest.position.y, CameraZ}, SaveMoveSeconds);
        engine::Tweens::OrthoSize(m_MainCamera.get(), rest.orthographicSize, SaveMoveSeconds);
    }
    co_await engine::Wait(1);
    // Drawing returns once the camera's one-second glide is over, so no stroke is made under a
    // moving view. The saving flag falls last, which keeps Refit from placing the camera during
    // the glide.
    ShowDrawing(true);
    _saving = false;
}

void GameSceneController::ShowFlash() {
    if (Flash) StartRoutine(FlashRoutine());
}

engine::Routine GameSceneController::FlashRoutine() {
    engine::Ref<engine::Image> flash = Flash;
    flash->entity()->SetActive(true);
    engine::Color c = flash->color;
    c.a = 0;
    flash->color = c;
    engine::TweenPtr in = engine::Tweens::Fade(flash.get(), 1, FlashHalfSeconds);
    co_await engine::Wait(FlashHalfSeconds);
    // The image can be destroyed during a wait, so the reference is checked again after each one.
    if (!flash) co_return;
    engine::Tweens::Fade(flash.get(), 0, FlashHalfSeconds);
    co_await engine::Wait(FlashHalfSeconds);
    if (flash) flash->entity()->SetActive(false);
}

// Drops stickers that are destroyed or about to be, and takes the count from what remains. Methods
// that rely on the list or its count call this first, since a sticker may be destroyed elsewhere
// without passing through RemoveSticker.
void GameSceneController::Prune() {
    std::erase_if(_stickerParent, [](const engine::Ref<engine::Entity>& s) { return !s || s->IsDestroyPending(); });
    m_currentStickers = int(_stickerParent.size());
}

const std::vector<engine::Ref<engine::Entity>>& GameSceneController::liveStickers() {
    Prune();
    return _stickerParent;
}

void GameSceneController::addSticker(const std::string& name) {
    PlayButton();
    Prune();
    if (m_currentStickers < m_maxStickers) {
        const int x = engine::Random::Range(-2, 2);
        const int y = engine::Random::Range(2, -2);
        if (engine::Entity* sticker = engine::Templates::Instantiate(StickerTemplate)) {
            sticker->transform()->SetPosition({float(x), float(y), StickerZ});
            sticker->transform()->SetRotation(engine::Quaternion::identity());
            sticker->transform()->SetLocalScale({StickerStartScale, StickerStartScale, StickerStartScale});
            std::string error;
            engine::SpritePtr sprite;
            // A missing picture is logged, but the sticker is still added and counted, with no
            // sprite.
            if (auto loc = engine::Catalog::Find(StickerSprites + name + ".png")) sprite = engine::Assets::LoadNow<engine::Sprite>(*loc, error);
            else engine::Log::Error("GameSceneController: no sticker picture " + name);
            _stickerParent.emplace_back(sticker);
            m_currentStickers = int(_stickerParent.size());
            if (auto* sr = sticker->GetComponent<engine::SpriteRenderer>()) {
                sr->sprite = sprite;
                sr->sortingOrder = StickerSortingOrder;
                sr->SetSortingLayerName("Default");
            }
            // The sticker is already on the list, so its number includes itself: the first one
            // added as "star" becomes star_1.
            sticker->SetName(engine::Str(name, "_", int(m_currentStickers)));
        }
    }
    // This also runs after a successful add, so the panel opens with the sticker that fills the
    // last place, not just with the one refused. With a limit of 5, the fifth is placed and the
    // panel appears.
    if (m_currentStickers >= m_maxStickers) Show(maxStickers_Panel, true);
}

void GameSceneController::DeleteStickers() {
    for (const engine::Ref<engine::Entity>& s : _stickerParent)
        if (s) engine::Destroy(s.get());
    // The list is emptied at once instead of waiting for the destroyed stickers to be pruned, so
    // the next add starts from zero.
    _stickerParent.clear();
    m_currentStickers = 0;
}

bool GameSceneController::RemoveSticker(engine::Entity* sticker) {
    Prune();
    auto it = std::find_if(_stickerParent.begin(), _stickerParent.end(),
                           [sticker](const engine::Ref<engine::Entity>& s) { return s.get() == sticker; });
    // A sticker that is null, unknown or already on its way out is not found, and nothing is
    // destroyed.
    if (!sticker || it == _stickerParent.end()) return false;
    _stickerParent.erase(it);
    m_currentStickers = int(_stickerParent.size());
    engine::Destroy(sticker);
    return true;
}

engine::Entity* GameSceneController::NewestSticker() {
    Prune();
    // New stickers are appended and removals keep the order, so the last entry is the newest one
    // still alive.
    return _stickerParent.empty() ? nullptr : _stickerParent.back().get();
}

}  // namespace ColoringGames
