// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSpritesParallax.h
// One layer of a parallax picture made colorable region by region (see PartsColoringBase). Its
// save is data folder / "SaveFiles" / the own sprite's name / UniqueId + ".png", read back only
// when the preference "NewOrLoad" is 1 (the loader scene chose the saved picture). No particle
// effect, no layer of its own for the parts. Nothing in the app starts its save: a host that
// offers saving runs SaveTextureToFile for every layer.
#pragma once
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringMultipleSpritesParallax : public PartsColoringBase {
public:
    engine::Routine SaveTextureToFile();
    void LoadTexture(int width, int height);

    /// data folder / "SaveFiles" / spriteName / uniqueId + ".png".
    static std::filesystem::path SavePath(const std::string& spriteName, const std::string& uniqueId);

protected:
    void ReadSavedImage(int width, int height) override;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
