// coloring/color_by_number/CBNGallerySave.cpp
#include "coloring/color_by_number/CBNGallerySave.h"
#include "app/foundation/extensions/DateTimeExtension.h"
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/core/Log.h"
#include "engine/device/Gallery.h"
#include "engine/device/ui/Alerts.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace _Wombrel::ColorByNumber::Scripts {

using ColoringGames::PaintableScreenshot;
using engine::device::Gallery;
using engine::device::Permission;

// Takes a picture from the save button to the photo gallery in steps: shutter sound, permission,
// render to a PNG file, then a routine that hands the file's bytes to the gallery. Each step
// starts the next only on success, and a failed render, read or gallery write ends in ShowResult.
// The category name is read once here and names both the data subfolder and the album, so a later
// change of selection does not move this component's pictures.
void CBNGallerySave::OnCreated() {
    _categoryName = AppShell::ToString(AppShell::GameSelectionManager::CBNColoringSelectedCategory);
}

void CBNGallerySave::SaveToGallery() {
    // The sound plays before the permission is known, so it is heard even when no picture follows.
    if (VazeDuzOzadiv::PluginManager::Instance)
        VazeDuzOzadiv::PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::CameraShutter);
    CheckPermission();
}

void CBNGallerySave::CheckPermission() {
    const Permission permission = Gallery::CheckPermission();
    if (permission == Permission::ShouldAsk) {
        engine::Log::Info("CBNGallerySave: requesting the gallery permission");
        // The answer may come after this component is destroyed. The Ref is tested in the
        // callback, where a bare this could dangle.
        engine::Ref<CBNGallerySave> self(this);
        Gallery::RequestPermission([self](Permission answer) {
            if (answer == Permission::Granted && self) self->OnCompleteButtonClicked();
        });
        return;
    }
    if (permission == Permission::Denied) {
        engine::Log::Info("CBNGallerySave: the gallery permission is denied");
        engine::device::Alerts::Show(PaintableScreenshot::PermissionTitle, PaintableScreenshot::PermissionMessage,
                                     {PaintableScreenshot::OpenSettingsButton, PaintableScreenshot::CancelButton},
                                     [](int button) { if (button == 0) Gallery::OpenAppSettings(); });
        return;
    }
    engine::Log::Info("CBNGallerySave: the gallery permission is granted");
    OnCompleteButtonClicked();
}

void CBNGallerySave::OnCompleteButtonClicked() {
    // FolderName already ends in a slash, so the category CBNAnimals gives
    // "ColorbyNumberSS/CBNAnimals".
    const std::string folder = FolderName + _categoryName;
    const std::string name = engine::Str(ImagePrefix, "_", Library::Extensions::DateTimeExtension::Now());
    if (!PaintableScreenshot::Save(folder, name, engine::Color(0, 0, 0, 0), LayerName, ImageSize, ImageSize, ImageSize,
                                   ImageSize, CameraX)) {
        ShowResult(false);
        return;
    }
    // The path is put together from the same folder and name that were given to Save, plus ".png";
    // a change to one must be made to the other, or the routine finds no file.
    StartRoutine(CaptureScreen((engine::Paths::DataFolder() / folder / (name + ".png")).string()));
}

// The path is taken by value because the routine resumes after its caller has returned, when a
// reference to the temporary string would be invalid. The read waits for the end of the frame.
engine::Routine CBNGallerySave::CaptureScreen(std::string file) {
    co_await engine::EndOfFrame();
    std::vector<uint8_t> png;
    if (!engine::ReadFile(file, png)) {
        ShowResult(false);
        co_return;
    }
    // The file as written is the picture: the gallery gets its bytes, not a second encoding.
    Gallery::SaveImageToGallery(png, FolderName + _categoryName,
                                engine::Str(ImagePrefix, "_", Library::Extensions::DateTimeExtension::Now(), ".png"),
                                [](bool success, std::string path) {
                                    engine::Log::Info(engine::Str("Media save result: ", success ? "True" : "False", " ", path));
                                    ShowResult(success);
                                });
}

void CBNGallerySave::ShowResult(bool saved) {
    engine::device::Alerts::Show(PaintableScreenshot::SavedTitle,
                                 saved ? PaintableScreenshot::SavedMessage : PaintableScreenshot::NotSavedMessage, {"OK"});
}

}  // namespace _Wombrel::ColorByNumber::Scripts
