// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h
// One line-art sprite made colorable region by region (see PartsColoringBase for the rules). Its
// save is the page's thumbnail: data folder / "Thumbnails" / folderName / fileName + ".png", read
// back at initialization for the selected category and page. Its parts go on the layer
// "Character", and a press plays the tool particle effect.
#pragma once
#include <string>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringMultipleSprites : public PartsColoringBase {
public:
    /// The name of the own object, kept while the parts are made.
    std::string partname;

    /// Starts SaveTextureToFile (folderName, fileName).
    void SaveTexture(const std::string& folderName, const std::string& fileName);
    engine::Routine SaveTextureToFile(std::string folderName, std::string fileName);
    /// The same save, written before the call returns; false when nothing was written.
    bool SaveTextureNow(const std::string& folderName, const std::string& fileName);
    /// The same save with its encode and write on the engine's worker (see SavePartsLater).
    void SaveTextureLater(const std::string& folderName, const std::string& fileName);
    void LoadTexture(int width, int height, const std::string& folderName, const std::string& fileName);

    /// The file of a page: data folder / "Thumbnails" / folderName / fileName + ".png".
    static std::filesystem::path SavePath(const std::string& folderName, const std::string& fileName);

    static engine::TexturePtr textureFromSprite(const engine::Sprite& sprite);

protected:
    void ReadSavedImage(int width, int height) override;
    void OnPartMade(engine::Entity& part) override;
    /// The outline joins the parts' layer, so a render of that layer alone (the thumbnail) has it.
    void OnBorderMade(engine::Entity& border) override;
    bool UsesToolParticles() const override { return true; }
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
