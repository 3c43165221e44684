// coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h
// The saved PNG of a tap-to-fill picture: every region in its painted colours, the outline on top,
// clear elsewhere, the size of the picture. Read back when the picture opens again.
//
// The file is outside bytes: it is used only when it decodes and has exactly the picture's size
// (a region's saved pixel is read at its picture index), otherwise the reason is logged and the
// picture starts white. File errors are logged and reported, never thrown.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"

namespace VoskBase::Core::GameTemplates::Coloring {

/// The pixels of a saved picture of width x height; nullopt with the reason when the bytes are not
/// a PNG or the PNG has another size.
std::optional<std::vector<engine::Color32>> DecodeSavedPicture(const uint8_t* data, size_t size, int width,
                                                               int height, std::string& error);

/// Reads the file at path into a width x height texture (32-bit RGBA, no mipmaps). Logs
/// "Save file not found" when it is missing and "Save file found at " + path when it is there;
/// a file that cannot be read or used is logged and gives null.
engine::TexturePtr ReadSavedPicture(const std::filesystem::path& path, int width, int height);

/// Writes the pixels as a PNG at folder / fileName, creating the folder when missing, through the
/// atomic write. Logs "File saved at: " + path when saved; false (logged) when nothing was saved.
bool WriteSavedPicture(const std::filesystem::path& folder, const std::string& fileName,
                       const std::vector<engine::Color32>& pixels, int width, int height);

/// The same write with the encode and the flushed write on the engine's worker (the frame only
/// hands the pixels over); done hears on the main thread whether the file was saved, logged as
/// above. A read of the file waits for the write.
void WriteSavedPictureLater(const std::filesystem::path& folder, const std::string& fileName,
                            std::vector<engine::Color32> pixels, int width, int height,
                            std::function<void(bool)> done);

}  // namespace VoskBase::Core::GameTemplates::Coloring
