// coloring/color_by_number/CBNGallerySave.h
//
// Saves the color-by-number character to the photo gallery as a clean 512 x 512 picture of the
// layer "Character" on transparent black: rendered into the app's data folder as
// "ColorbyNumberSS/<CBN category>/Character_<seconds>.png", then that file into the album
// "ColorbyNumberSS/<CBN category>".
//
// Rules worth knowing:
// - The album is the color-by-number category open on screen (CBNColoringSelectedCategory).
// - Each save shows one alert, from its own result: "Image Saved to Photos" when the picture
//   reached the gallery, an error text when the render or the gallery write failed. A refused
//   permission shows the "Open Settings" / "Cancel" alert instead; an unanswered request nothing.
#pragma once
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace _Wombrel::ColorByNumber::Scripts {

class CBNGallerySave : public engine::Behaviour {
public:
    static constexpr const char* FolderName = "ColorbyNumberSS/";
    static constexpr const char* ImagePrefix = "Character";
    static constexpr const char* LayerName = "Character";
    static constexpr int ImageSize = 512;
    static constexpr float CameraX = -1.8f;

    CBNGallerySave() = default;

    /// The save button's action.
    void SaveToGallery();

    const std::string& categoryName() const { return _categoryName; }

protected:
    void OnCreated() override;

private:
    void CheckPermission();
    void OnCompleteButtonClicked();
    engine::Routine CaptureScreen(std::string file);
    static void ShowResult(bool saved);

    std::string _categoryName;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
