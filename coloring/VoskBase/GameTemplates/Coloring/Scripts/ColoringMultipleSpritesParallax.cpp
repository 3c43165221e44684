/*
 * Saves and loads one layer's picture under its sprite name and UniqueId, using the base class for
 * the file work. The path is built by SavePath for both directions, so renaming the sprite or
 * changing UniqueId between a save and a load makes the load look for another file.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSpritesParallax.h"

#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
constexpr const char* SaveFilesFolder = "SaveFiles";
constexpr const char* NewOrLoadKey = "NewOrLoad";
}  // namespace

std::filesystem::path ColoringMultipleSpritesParallax::SavePath(const std::string& spriteName,
                                                                const std::string& uniqueId) {
    return engine::Paths::DataFolder() / SaveFilesFolder / spriteName / (uniqueId + ".png");
}

engine::Routine ColoringMultipleSpritesParallax::SaveTextureToFile() {
    if (!_sprite || !_sprite->texture()) co_return;
    // Layers that share both sprite name and UniqueId would write to the same file.
    const std::filesystem::path path = SavePath(_sprite->name, UniqueId);
    co_await SaveParts(path.parent_path(), path.filename().string(), _sprite->texture()->width(),
                       _sprite->texture()->height());
}

void ColoringMultipleSpritesParallax::LoadTexture(int width, int height) {
    if (_sprite) LoadTextureFrom(SavePath(_sprite->name, UniqueId), width, height);
}

void ColoringMultipleSpritesParallax::ReadSavedImage(int width, int height) {
    // GameLoader::isNew writes this preference: 1 for the saved picture, 0 for a new one, which
    // skips the load.
    if (engine::Prefs::GetInt(NewOrLoadKey) == 1) LoadTexture(width, height);
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
