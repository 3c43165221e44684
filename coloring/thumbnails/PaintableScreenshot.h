// coloring/thumbnails/PaintableScreenshot.h
// Artwork thumbnails and the screen's export to the photo gallery.
//
// A thumbnail is one rendering layer of the scene (the layer holding the character or the
// drawing) rendered by a throw-away camera, resampled to the wanted size and written as a PNG:
// <data folder>/<folderName>/<fileName>.png. The folder name may hold "/" (nested folders, as
// "Thumbnails/" + category); a name that would leave the data folder is refused.
//
// Rules the callers rely on:
// - Save is synchronous: the file exists (or the call reported false) when it returns, so a
//   screen can save on its way out and the selection screen reads the file at once. Every save
//   stamps the sticker time list with the last folder segment, "_" and the file name. A failed
//   save restores the render target, frees what it made, logs, stamps nothing and returns false.
// - Load gives null, and touches nothing, for a missing file, a file that does not decode and a
//   picture smaller than the asked rectangle: the caller then shows its default picture.
// - The gallery export (CheckPermission) keeps the shared back button's image hidden until the
//   screen has been read, shows it again after, and raises sscompleted exactly once per export
//   attempt, with its success: after the gallery has answered, or when the permission is refused
//   or the export could not start. The confirmation says "Image Saved to Photos" only when the
//   picture was written. One export runs at a time: a call while one is under way is ignored,
//   and its caller hears the running export's end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

class PaintableScreenshot {
public:
    PaintableScreenshot() = delete;

    static constexpr const char* RenderTargetName = "PaintableScreenshot";
    static constexpr const char* CameraName = "TempScreenshotCamera";
    static constexpr const char* SavedTitle = "Saving Image";
    static constexpr const char* SavedMessage = "Image Saved to Photos";
    static constexpr const char* NotSavedMessage = "The picture could not be saved. Please try again.";
    static constexpr const char* PermissionTitle = "Permission Required";
    static constexpr const char* PermissionMessage = "Please allow the external storage permission to use this feature.";
    static constexpr const char* OpenSettingsButton = "Open Settings";
    static constexpr const char* CancelButton = "Cancel";

    /// An export attempt has ended; true when the picture reached the gallery.
    static inline engine::Event<bool> sscompleted;

    /// Renders the layer at width x height with the main camera's settings moved to x = setX,
    /// resamples it to finalWidth x finalHeight (trilinear) and writes the PNG, replacing an older
    /// one. False (logged) when nothing was written: no main camera, a bad size or name, a failed
    /// write.
    static bool Save(const std::string& folderName, const std::string& fileName, engine::Color backgroundColor,
                     const std::string& layerName, int width, int height, int finalWidth, int finalHeight,
                     float setX);
    /// Save with only the render in the call: the resample, the encode and the flushed write run
    /// on the engine's worker, and the time stamp is made once the file is written. False (logged)
    /// when nothing could start; a later failure is logged. Load of the file, and a scene
    /// switch, wait for the write.
    static bool SaveLater(const std::string& folderName, const std::string& fileName, engine::Color backgroundColor,
                          const std::string& layerName, int width, int height, int finalWidth, int finalHeight,
                          float setX);
    /// The layer rendered from the main camera's place into a widthR x heightR picture (256 x 256
    /// when isSquared), as a sprite over all of it with its pivot at the centre; no file. Null
    /// without a main camera or with a bad size.
    static engine::SpritePtr SaveTemp(engine::Color backgroundColor, const std::string& layerName, int widthR,
                                      int heightR, bool isSquared);
    static void SaveSCDelayed(engine::Color backgroundColor, const std::string& layerName, int widthR, int heightR,
                              bool isSquared, engine::SpritePtr& sprite);
    /// A sprite over (0, 0, width, height) of the saved picture, pivot at the centre, 100 pixels
    /// per unit, named fileName; null as the rules above say.
    static engine::SpritePtr Load(const std::string& folderName, const std::string& fileName, int width, int height);
    /// Removes the file when it is there; its time stamp stays.
    static void Delete(const std::string& folderName, const std::string& fileName);

    /// The window's picture as it stands, encoded as an RGB PNG (24-bit, as a capture is kept);
    /// false (logged) when there is no window picture. Read it at the end of a frame, after the
    /// screen has been drawn: a capture routine waits for EndOfFrame first.
    static bool ReadScreenPng(std::vector<uint8_t>& png);

    /// The gallery export as a routine, not started: hides the native ad while it reads the
    /// screen, saves it to the album FolderName as ImagePrefix + "_" + the Unix time + ".png",
    /// raises sscompleted with the result and confirms with an alert.
    static engine::Routine CaptureScreen(std::string FolderName, std::string ImagePrefix);
    /// The gallery export's entry point: asks for the permission and runs CaptureScreen on the
    /// facade. A denied permission shows the "Open Settings" / "Cancel" alert.
    static void CheckPermission(const std::string& FolderName, const std::string& ImagePrefix);
};

}  // namespace ColoringGames
