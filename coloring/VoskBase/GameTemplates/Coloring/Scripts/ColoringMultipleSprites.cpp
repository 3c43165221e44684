/*
 * Builds the path of a page's thumbnail file and hands it, with the size of the sprite's texture,
 * to the save and load calls of the base class. The three saves prepare their arguments in the
 * same way and write nothing when there is no sprite or texture; they differ in whether SaveParts,
 * SavePartsNow or SavePartsLater does the work. Loading runs from ReadSavedImage through
 * LoadTexture to LoadTextureFrom. A saved page is found again only if it was saved under the same
 * folder and file name that ReadSavedImage puts together.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"

#include "app/foundation/selection/GameSelectionManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TextureFromSprite.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/storage/Paths.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
constexpr const char* ThumbnailsFolder = "Thumbnails";
constexpr const char* PartLayer = "Character";
constexpr const char* FileSuffix = "_512";

// A negative number means that the layer is not known; the entity then keeps the layer it has.
void PutOnPartLayer(engine::Entity& e) {
    const int layer = engine::Layers::NameToLayer(PartLayer);
    if (layer >= 0) e.layer = layer;
}
}  // namespace

std::filesystem::path ColoringMultipleSprites::SavePath(const std::string& folderName, const std::string& fileName) {
    // The extension is added to the string before the join, so a dot inside fileName survives.
    return engine::Paths::DataFolder() / ThumbnailsFolder / folderName / (fileName + ".png");
}

void ColoringMultipleSprites::SaveTexture(const std::string& folderName, const std::string& fileName) {
    StartRoutine(SaveTextureToFile(folderName, fileName));
}

// The names are taken by value because the routine can outlive the call that started it, and
// references to the caller's strings could dangle across the co_await.
engine::Routine ColoringMultipleSprites::SaveTextureToFile(std::string folderName, std::string fileName) {
    const std::filesystem::path path = SavePath(folderName, fileName);
    const engine::TexturePtr picture = _sprite ? _sprite->texture() : nullptr;
    if (!picture) co_return;
    co_await SaveParts(path.parent_path(), path.filename().string(), picture->width(), picture->height());
}

bool ColoringMultipleSprites::SaveTextureNow(const std::string& folderName, const std::string& fileName) {
    const std::filesystem::path path = SavePath(folderName, fileName);
    const engine::TexturePtr picture = _sprite ? _sprite->texture() : nullptr;
    if (!picture) return false;
    return SavePartsNow(path.parent_path(), path.filename().string(), picture->width(), picture->height());
}

void ColoringMultipleSprites::SaveTextureLater(const std::string& folderName, const std::string& fileName) {
    const std::filesystem::path path = SavePath(folderName, fileName);
    const engine::TexturePtr picture = _sprite ? _sprite->texture() : nullptr;
    // Without a picture nothing is queued, and the caller is not told.
    if (picture) SavePartsLater(path.parent_path(), path.filename().string(), picture->width(), picture->height());
}

void ColoringMultipleSprites::LoadTexture(int width, int height, const std::string& folderName,
                                          const std::string& fileName) {
    LoadTextureFrom(SavePath(folderName, fileName), width, height);
}

void ColoringMultipleSprites::ReadSavedImage(int width, int height) {
    LoadTexture(width, height, AppShell::ToString(AppShell::GameSelectionManager::ColoringSelectedCategory),
                engine::Str(AppShell::GameSelectionManager::ColoringStickerIndex, FileSuffix));
}

void ColoringMultipleSprites::OnPartMade(engine::Entity& part) {
    // This stores the name of the owning object, not of the part, so each part made writes the
    // same value again.
    partname = entity()->name();
    PutOnPartLayer(part);
}

void ColoringMultipleSprites::OnBorderMade(engine::Entity& border) { PutOnPartLayer(border); }

engine::TexturePtr ColoringMultipleSprites::textureFromSprite(const engine::Sprite& sprite) {
    return TextureFromSprite(sprite);
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
