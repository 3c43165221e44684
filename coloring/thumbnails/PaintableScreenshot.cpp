// coloring/thumbnails/PaintableScreenshot.cpp
#include "coloring/thumbnails/PaintableScreenshot.h"
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>
#include "app/foundation/extensions/DateTimeExtension.h"
#include "app/framework/PluginManager.h"
#include "coloring/thumbnails/SpriteMetaDataHandler.h"
#include "coloring/thumbnails/TextureScaler.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/World.h"
#include "engine/device/Gallery.h"
#include "engine/device/ui/Alerts.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "services/ads/NativeAdLoader.h"

namespace fs = std::filesystem;
using engine::device::Alerts;
using engine::device::Gallery;
using engine::device::Permission;

namespace ColoringGames {
namespace {

// Seconds between raising sscompleted and showing the result alert, which gives listeners time to
// react first.
constexpr float AlertDelay = 0.2f;
constexpr int SquaredSize = 256;
// At 100 pixels per unit, a 256-pixel square becomes a sprite 2.56 units wide.
constexpr float PixelsPerUnit = 100.0f;
constexpr const char* OkButton = "OK";

// The back button image an export hid, so that only the export shows it again (a capture
// started on its own leaves the button as it found it).
engine::Ref<engine::Image> g_hiddenBackImage;
// The export under way: waiting for the permission answer, or capturing until it has raised
// sscompleted. A routine that dies with its object reads as ended, so a lost export never
// blocks the next.
bool g_asking = false;
engine::RoutineHandle g_capture;
// Run at the scene phase of a reset: a g_asking left true by a question that was never answered
// would turn away each later export.
const engine::ResetEntry resetExport{"coloring.thumbnails.export", engine::ResetPhase::Scene, [] {
    g_hiddenBackImage = nullptr;
    g_asking = false;
    g_capture = {};
}};

// g_asking covers the time before a routine exists, while the permission question is open;
// g_capture covers the capture itself.
bool Exporting() { return g_asking || g_capture.IsRunning(); }

const char* PermissionName(Permission p) {
    switch (p) {
        case Permission::Granted: return "Granted";
        case Permission::Denied: return "Denied";
        case Permission::ShouldAsk: return "ShouldAsk";
    }
    // Reached only by a value outside the three named ones; CheckPermission has a matching last
    // branch for it.
    return "Unknown";
}

// Puts the current render target back on every way out of a render.
struct TargetRestore {
    // Recorded when the object is constructed, so it has to be declared before the code that
    // changes the active target.
    engine::RenderTexture* previous = engine::RenderTexture::active;
    ~TargetRestore() { engine::RenderTexture::active = previous; }
};

// Folder "animals" and file "cat" give animals/cat.png under the data folder. An empty file name
// would give a file called just ".png", so it is refused with a log line. Callers must test the
// result before using it.
std::optional<fs::path> PicturePath(const std::string& folderName, const std::string& fileName) {
    if (fileName.empty()) {
        engine::Log::Error(engine::Str("PaintableScreenshot: no file name for a picture in '", folderName, "'"));
        return std::nullopt;
    }
    return engine::Paths::ResolveInside(engine::Paths::DataFolder(), fs::path(folderName) / (fileName + ".png"));
}

// "paint/animals" gives "animals", a name without a slash comes back whole, and one that ends in a
// slash gives an empty string.
std::string LastSegment(const std::string& folderName) {
    size_t slash = folderName.rfind('/');
    return slash == std::string::npos ? folderName : folderName.substr(slash + 1);
}

// Both sides must lie between 1 and the largest texture size. Callers ask before they create a
// texture; what only words the log line.
bool ValidSize(int width, int height, const char* what) {
    if (width >= 1 && height >= 1 && width <= engine::Texture2D::MaxSize && height <= engine::Texture2D::MaxSize)
        return true;
    engine::Log::Error(engine::Str("PaintableScreenshot: ", what, " ", width, " x ", height, " is not a picture size"));
    return false;
}

// The layer as the main camera would see it from x (or from where it stands), read back into a
// new width x height texture without mipmaps; null without a main camera.
engine::TexturePtr RenderLayer(engine::Color backgroundColor, const std::string& layerName, int width, int height,
                               std::optional<float> x) {
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        engine::Log::Error("PaintableScreenshot: there is no main camera to render the picture with");
        return nullptr;
    }
    TargetRestore restore;
    auto target = engine::RenderTexture::Make(width, height, 0, engine::RenderTextureFormat::ARGB32);
    target->name = PaintableScreenshot::RenderTargetName;
    auto picture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);

    engine::Entity* holder = engine::Entity::Create(PaintableScreenshot::CameraName);
    auto* camera = holder->AddComponent<engine::Camera>();
    // The settings below must come after this copy, which would otherwise overwrite them with the
    // main camera's.
    camera->CopyFrom(*main);
    // Only x is replaced, so the view slides sideways while y and z stay; the main camera itself
    // is not moved.
    if (x) {
        engine::Vector3 p = camera->transform()->position();
        p.x = *x;
        camera->transform()->SetPosition(p);
    }
    camera->SetEnabled(false);  // it renders once, by hand, never with the frame
    camera->backgroundColor = backgroundColor;
    const int layer = engine::Layers::NameToLayer(layerName);
    // Layer 3 gives the mask 1 << 3 = 8, so only that layer is drawn. The test also keeps a
    // negative number out of the shift, which would be undefined.
    camera->cullingMask = layer >= 0 ? (1u << layer) : 0u;  // an unknown layer leaves the background
    camera->targetTexture = target;
    camera->Render();
    // Removed at once, not at the end of the frame, so several renders in one frame leave no row
    // of spare cameras behind.
    engine::DestroyImmediate(holder);

    // ReadPixels copies from the active target, so the render has to be made active first; restore
    // puts the earlier one back on return.
    engine::RenderTexture::active = target.get();
    picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0, false);
    return picture;
}

engine::SpritePtr WholeSprite(const engine::TexturePtr& texture) {
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                  {0.5f, 0.5f}, PixelsPerUnit);
}

void HideBackButtonImage() {
    auto* facade = VazeDuzOzadiv::PluginManager::Instance.get();
    engine::Ref<engine::Button> back = facade ? facade->backButton() : engine::Ref<engine::Button>();
    engine::Image* image = back ? back->entity()->GetComponent<engine::Image>() : nullptr;
    // An image that is already off is not remembered, so the end of the export does not switch on
    // something it never hid.
    if (!image || !image->enabled()) return;
    image->SetEnabled(false);
    g_hiddenBackImage = image;
}

void ShowBackButtonImage() {
    if (g_hiddenBackImage) g_hiddenBackImage->SetEnabled(true);
    // Forgetting the image makes a second call harmless, for example when a capture runs without
    // an export before it.
    g_hiddenBackImage = nullptr;
}

// The end of an export that never reached the gallery.
void EndWithoutExport() {
    // The button comes back before the event, so listeners find the screen as it was before the
    // export.
    ShowBackButtonImage();
    PaintableScreenshot::sscompleted.Raise(false);
}

void StartCapture(const std::string& folderName, const std::string& imagePrefix) {
    auto* facade = VazeDuzOzadiv::PluginManager::Instance.get();
    if (!facade) {
        engine::Log::Error("PaintableScreenshot: no framework object to run the capture on");
        return EndWithoutExport();
    }
    // The routine belongs to the framework object it is started on, so it does not depend on the
    // page that asked for the export.
    g_capture = facade->StartRoutine(PaintableScreenshot::CaptureScreen(folderName, imagePrefix));
    // With no running routine, nothing else would show the button again or raise sscompleted, so
    // the export is ended here.
    if (!g_capture) EndWithoutExport();
}

}  // namespace

namespace {
// What both save methods need after the render: the resolved destination and the picture, already
// at its final size.
struct Thumbnail {
    fs::path path;
    engine::TexturePtr picture;
};

// The layer rendered and resampled for a thumbnail file; nullopt (logged) when it cannot be.
std::optional<Thumbnail> RenderThumbnail(const std::string& folderName, const std::string& fileName,
                                         engine::Color backgroundColor, const std::string& layerName, int width,
                                         int height, int finalWidth, int finalHeight, float setX) {
    std::optional<fs::path> path = PicturePath(folderName, fileName);
    // Name and sizes are checked before the render, so a bad request costs no camera work and
    // leaves no texture behind.
    if (!path || !ValidSize(width, height, "a render of") || !ValidSize(finalWidth, finalHeight, "a thumbnail of"))
        return std::nullopt;
    engine::TexturePtr picture = RenderLayer(backgroundColor, layerName, width, height, setX);
    if (!picture) return std::nullopt;
    // Resampled in place: a 1024 x 1024 render with a final size of 256 x 256 leaves here as a 256
    // x 256 picture, and its width() and height() say so.
    SpriteColoring::TextureScaler::scale(*picture, finalWidth, finalHeight, engine::FilterMode::Trilinear);
    return Thumbnail{*path, picture};
}

// A written thumbnail stamps the time list; one that was not is logged.
void Stamp(bool saved, const std::string& folderName, const std::string& fileName, const fs::path& path) {
    // Folder "paint/animals" and file "cat" are stamped as "animals_cat". The parent folders are
    // dropped, so two folders with the same last segment share a key for the same file name.
    if (saved)
        SpriteMetaDataHandler::AddMetaData(LastSegment(folderName) + "_" + fileName);
    else
        engine::Log::Error(engine::Str("PaintableScreenshot: the thumbnail was not saved at ", path.string()));
}
}  // namespace

bool PaintableScreenshot::Save(const std::string& folderName, const std::string& fileName,
                               engine::Color backgroundColor, const std::string& layerName, int width, int height,
                               int finalWidth, int finalHeight, float setX) {
    std::optional<Thumbnail> t =
        RenderThumbnail(folderName, fileName, backgroundColor, layerName, width, height, finalWidth, finalHeight, setX);
    if (!t) return false;
    std::vector<uint8_t> png = t->picture->EncodeToPNG();
    // An empty encoding is never written, so a failed encode does not replace an earlier thumbnail
    // with an empty file.
    const bool saved = !png.empty() && engine::WriteFileAtomic(t->path, png);
    Stamp(saved, folderName, fileName, t->path);
    return saved;
}

// True means only that the picture was rendered and the write handed over. Whether the file was
// written is known later, when the completion callback passes the result to Stamp.
bool PaintableScreenshot::SaveLater(const std::string& folderName, const std::string& fileName,
                                    engine::Color backgroundColor, const std::string& layerName, int width, int height,
                                    int finalWidth, int finalHeight, float setX) {
    // The render and the resample draw, so they stay here; the worker gets the pixels alone.
    std::optional<Thumbnail> t =
        RenderThumbnail(folderName, fileName, backgroundColor, layerName, width, height, finalWidth, finalHeight, setX);
    if (!t) return false;
    const engine::Texture2D& picture = *t->picture;
    // The first function owns its copy of the pixels and their size, so it does not need the
    // texture, which may be gone by the time the worker encodes. The second carries its own names
    // and path for the same reason.
    engine::WriteFileAtomicLater(
        t->path,
        [pixels = picture.GetPixels32(), w = picture.width(), h = picture.height(),
         alpha = picture.hasAlpha()]() -> std::optional<std::vector<uint8_t>> {
            std::vector<uint8_t> png;
            // A failed or empty encode gives the writer no bytes at all instead of a broken
            // picture.
            if (!engine::png::Encode(pixels.data(), w, h, alpha, png) || png.empty()) return std::nullopt;
            return png;
        },
        [folderName, fileName, path = t->path](bool saved) { Stamp(saved, folderName, fileName, path); });
    return true;
}

void PaintableScreenshot::SaveSCDelayed(engine::Color backgroundColor, const std::string& layerName, int widthR,
                                        int heightR, bool isSquared, engine::SpritePtr& sprite) {
    // Emptied first, so each early return leaves the caller with null and not with a picture from
    // an earlier call.
    sprite = nullptr;
    if (!ValidSize(widthR, heightR, "a render of")) return;
    engine::TexturePtr picture = RenderLayer(backgroundColor, layerName, widthR, heightR, std::nullopt);
    if (!picture) return;
    picture->Apply(false);
    // The whole picture is fitted to the square, not cropped: at 1024 x 512, the width shrinks to
    // a quarter and the height to half.
    if (isSquared) SpriteColoring::TextureScaler::scale(*picture, SquaredSize, SquaredSize, engine::FilterMode::Trilinear);
    sprite = WholeSprite(picture);
}

// Gives the picture as a sprite in memory and writes no file; null when the size is refused or
// there is no main camera.
engine::SpritePtr PaintableScreenshot::SaveTemp(engine::Color backgroundColor, const std::string& layerName,
                                                int widthR, int heightR, bool isSquared) {
    engine::SpritePtr sprite;
    SaveSCDelayed(backgroundColor, layerName, widthR, heightR, isSquared, sprite);
    return sprite;
}

engine::SpritePtr PaintableScreenshot::Load(const std::string& folderName, const std::string& fileName, int width,
                                            int height) {
    std::optional<fs::path> path = PicturePath(folderName, fileName);
    std::error_code ec;
    // A SaveLater for this path may still be at work; without the wait, the test below could miss
    // the new file or the read could return the older picture.
    if (path) engine::WaitForWrite(*path);
    if (!path || !fs::is_regular_file(*path, ec)) return nullptr;  // no thumbnail yet: the caller's default
    if (!ValidSize(width, height, "a thumbnail of")) return nullptr;
    std::vector<uint8_t> bytes;
    if (!engine::ReadFile(*path, bytes)) return nullptr;
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    std::string error;
    if (!texture->LoadImage(bytes.data(), bytes.size(), error)) {
        engine::Log::Error(engine::Str("PaintableScreenshot: ", path->string(), " is not a picture: ", error));
        return nullptr;
    }
    // Tested after decoding, when the texture reports the file's own size. A smaller file would
    // let the sprite's rectangle reach outside the texture. A larger one passes but is cut, not
    // shrunk: a 512 x 512 file asked for at 256 x 256 shows one 256 x 256 corner.
    if (texture->width() < width || texture->height() < height) {
        engine::Log::Error(engine::Str("PaintableScreenshot: ", path->string(), " holds ", texture->width(), " x ",
                                       texture->height(), ", smaller than the ", width, " x ", height, " asked for"));
        return nullptr;
    }
    engine::SpritePtr sprite = engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f}, PixelsPerUnit);
    if (sprite) sprite->name = fileName;
    return sprite;
}

bool PaintableScreenshot::ReadScreenPng(std::vector<uint8_t>& png) {
    engine::RenderTexture* frame = engine::Graphics::windowTarget();
    if (!frame || !frame->IsCreated()) {
        engine::Log::Error("PaintableScreenshot: there is no screen to capture");
        return false;
    }
    TargetRestore restore;
    // With no render target active, the read takes the window's own frame, whose size was taken
    // from windowTarget.
    engine::RenderTexture::active = nullptr;
    // RGB24 has no alpha, so the saved picture cannot have see-through areas.
    auto shot = engine::Texture2D::Create(frame->width(), frame->height(), engine::TextureFormat::RGB24, false);
    shot->ReadPixels({0, 0, static_cast<float>(frame->width()), static_cast<float>(frame->height())}, 0, 0, false);
    shot->Apply(false);
    png = shot->EncodeToPNG();
    return !png.empty();
}


void PaintableScreenshot::Delete(const std::string& folderName, const std::string& fileName) {
    std::optional<fs::path> path = PicturePath(folderName, fileName);
    std::error_code ec;
    // A missing file counts as already deleted and is not logged.
    if (!path || !fs::is_regular_file(*path, ec)) return;
    // remove also returns false, without an error, when the file vanished after the test above;
    // only a real error is logged.
    if (!fs::remove(*path, ec) && ec)
        engine::Log::Error(engine::Str("PaintableScreenshot: could not delete ", path->string(), ": ", ec.message()));
}

// The strings are taken by value because the routine goes on after its caller has returned, and
// references could then point at nothing.
engine::Routine PaintableScreenshot::CaptureScreen(std::string FolderName, std::string ImagePrefix) {
    engine::Ref<AppServices::NativeAdLoader> loader = AppServices::NativeAdLoader::instance;
    // Remembered so that an ad that was already hidden is not brought up at the end.
    const bool adWasShown = loader && loader->AdHolder && loader->AdHolder->activeSelf();
    if (adWasShown) loader->SetNativeAd(false);
    // The screen is read only once a frame has been finished without the ad and the back button.
    co_await engine::EndOfFrame();

    std::vector<uint8_t> png;
    const bool read = ReadScreenPng(png);
    ShowBackButtonImage();  // the capture is read: the child may go back again

    // The gallery answers at the next frame at the earliest; the result is what the alert says.
    auto answer = std::make_shared<std::optional<bool>>();
    if (read) {
        const std::string fileName =
            engine::Str(ImagePrefix, "_", Library::Extensions::DateTimeExtension::Now(), ".png");
        Gallery::SaveImageToGallery(png, FolderName, fileName, [answer](bool success, std::string path) {
            engine::Log::Info(engine::Str("Media save result: ", success ? "True" : "False", " ", path));
            *answer = success;
        });
        engine::Log::Info(engine::Str("Permission result: ", PermissionName(Gallery::CheckPermission())));
        // The encoded picture is not needed again, so its memory is given back before a wait that
        // may last many frames.
        png = {};
        // Waited for only when the screen was read: without a save request no answer would come,
        // and the routine would never end.
        engine::WaitUntil answered = engine::Until([answer] { return answer->has_value(); });
        co_await answered;
    }
    co_await engine::EndOfFrame();

    const bool saved = read && answer->value_or(false);
    // Emptied before the event so that a listener can start the next export from inside it;
    // Exporting() would otherwise still see this routine running.
    g_capture = {};  // the next export may start from here on
    sscompleted.Raise(saved);
    co_await engine::Wait(AlertDelay);
    Alerts::Show(SavedTitle, saved ? SavedMessage : NotSavedMessage, {OkButton});
    // The loader is tested again because it may have gone during the waits above.
    if (adWasShown && loader) loader->SetNativeAd(true);
}

// Starts an export and makes sure it ends: each branch after the button is hidden leads, at once
// or after the player's answer, to StartCapture or EndWithoutExport. These show the button again
// and raise sscompleted, so a new branch must end in one of them too.
void PaintableScreenshot::CheckPermission(const std::string& FolderName, const std::string& ImagePrefix) {
    // One export at a time: a second one would show the back button the first hid, or hide the
    // native ad for good. Its caller hears the running one's end.
    if (Exporting()) {
        engine::Log::Info("PaintableScreenshot: an export is already under way");
        return;
    }
    HideBackButtonImage();
    const Permission state = Gallery::CheckPermission();
    switch (state) {
        case Permission::ShouldAsk:
            engine::Log::Info("PaintableScreenshot: asking for the permission to save pictures");
            // Set before the request, because an answer delivered inside the call would clear it
            // first and a later assignment would leave it true.
            g_asking = true;
            Gallery::RequestPermission([FolderName, ImagePrefix](Permission answer) {
                // Lowered before StartCapture, from where g_capture marks the export as under way.
                g_asking = false;
                if (answer == Permission::Granted) return StartCapture(FolderName, ImagePrefix);
                engine::Log::Info(engine::Str("PaintableScreenshot: the permission was not given: ", PermissionName(answer)));
                EndWithoutExport();
            });
            return;
        case Permission::Granted:
            engine::Log::Info("PaintableScreenshot: the permission to save pictures is granted");
            return StartCapture(FolderName, ImagePrefix);
        case Permission::Denied:
            engine::Log::Info("PaintableScreenshot: the permission to save pictures is denied");
            // The alert is not waited for: the export ends right away as not saved, and opening
            // the settings does not resume it. Button 0 is the first label in the list.
            Alerts::Show(PermissionTitle, PermissionMessage, {OpenSettingsButton, CancelButton}, [](int button) {
                if (button == 0) Gallery::OpenAppSettings();
            });
            return EndWithoutExport();
    }
    engine::Log::Warning(engine::Str("PaintableScreenshot: the permission state ", static_cast<int>(state),
                                     " is not recognised"));
    EndWithoutExport();
}

}  // namespace ColoringGames
