// coloring/character/CharacterHandler.h
//
// A sticker character painted with the older brush engine: several paintable parts, each with its
// SaveLoad. The handler animates the character in and out, keeps its sprite order, saves and
// restores the painting of all its parts, renders its thumbnail, and fades out when the tool
// panel's delete button is used outside the coloring screen.
//
// Rules worth knowing:
// - Parts are collected on the first frame. A character without an outline collects them again
//   2 s later, from empty lists, since its parts may still be arriving then.
// - Saving is synchronous: every part's file and the thumbnail are written when the call returns,
//   so a caller may replace the character or its scene right after it.
// - Restoring waits (a routine) until a part is known. A character never saved (no folder, or a
//   folder without any of its parts' files) keeps its parts as they are; once the folder holds
//   files, a part whose file is missing or unreadable is logged and starts clean.
// - The exit animation destroys the character at its end; the delete fade does not. The fade
//   needs the coloring screen above the character for its material (FadeShader.h makes one);
//   without one a delete only logs. Its end is raised as StickerDeleted for the sticker scene.
// - A placed (not run-time) character with a sorting group takes the group order ceil(|y|) when
//   enabled, so characters lower or higher on the sticker page draw over those near the middle.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "coloring/character/CharacterConstants.h"
#include "coloring/character/CharacterInfo.h"
#include "coloring/character/SpriteSorting.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace Old::SpriteColoring {
class Paintable;
class SaveLoad;
}  // namespace Old::SpriteColoring

namespace ColoringGames {

class ColoringScreenHandler;

class CharacterHandler : public engine::Behaviour {
public:
    static constexpr float Duration = 0.5f;
    static constexpr const char* LayerName = CharacterConstants::LayerName;
    static constexpr int ImageSize = 256;
    static constexpr const char* RootFolder = ColoringGames::CharacterInfo::RootFolder;
    static constexpr const char* ThumbnailsFolder = ColoringGames::CharacterInfo::ThumbnailsFolder;
    /// The thumbnail camera's x: the character stands left of the screen's centre.
    static constexpr float ThumbnailCameraX = -1.8f;
    /// The fade material's property the delete fade drives to 0.
    static constexpr const char* FadeProperty = "FadeMaterial";

    // from the scene content
    std::shared_ptr<const ColoringGames::CharacterInfo> characterInfo;
    engine::Ref<engine::Entity> outline;
    bool runtimeCharacter = false;
    std::vector<SpriteSorting> spriteSortings;

    /// runtimeCharacter of the character that started last.
    static inline bool isRuntimeCharacter = false;
    /// The fade after a delete has ended, at the character's world position; the sticker scene
    /// answers it with its removal sound and effect.
    static inline engine::Event<engine::Vector3> StickerDeleted;

    const ColoringGames::CharacterInfo* CharacterInfo() const { return characterInfo.get(); }

    /// Both return the animation's length, Duration.
    float PlayEntryAnimation(float startX);
    float PlayExitAnimation(float targetX);

    /// Writes every part's painting into GetColoringFolderPath; false when a part could not be
    /// written (each failure logged, the other parts still saved).
    bool SaveColoringState(const std::string& categoryName, const std::string& characterName);
    /// Starts the routine that loads every part's painting from the same folder.
    void RestoreColoringState(const std::string& categoryName, const std::string& characterName);

    /// Renders the layer "Character" into Thumbnails/<category>/<fileName>.png, 256 x 256 on a
    /// transparent background; false when nothing was written.
    static bool SaveThumbnail(const std::string& categoryName, const std::string& fileName);
    static std::string GetThumbnailFolderPath(const std::string& categoryName);
    static std::string GetColoringFolderPath(const std::string& categoryName, const std::string& characterName);

    /// Collects the parts below the character again.
    void AddSaveLoadObject();

    const std::vector<engine::Ref<Old::SpriteColoring::SaveLoad>>& SaveLoads() const { return _saveLoads; }
    const std::vector<engine::Ref<Old::SpriteColoring::Paintable>>& Paintables() const { return _paintables; }
    engine::Ref<engine::SpriteRenderer> OutlineSprite() const { return outlineSprite; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine Restore(std::string folder);
    engine::Routine FadeOut(engine::MaterialPtr fade);
    void OnDeleteButtonClicked();
    /// The fade material of the coloring screen above the character, if any.
    engine::MaterialPtr FadeMaterial() const;
    /// The character's folder for this handler's kind of character (both give the same text).
    std::string ColoringFolder(const std::string& categoryName, const std::string& characterName) const;

    engine::Fresh<std::vector<engine::Ref<Old::SpriteColoring::SaveLoad>>> _saveLoads;
    engine::Fresh<std::vector<engine::Ref<Old::SpriteColoring::Paintable>>> _paintables;
    engine::Vector2 _zeroScale{0.01f, 0.01f};
    engine::Ref<ColoringScreenHandler> _coloringScreenHandler;
    engine::Ref<engine::SpriteRenderer> outlineSprite;
    engine::Fresh<engine::Subscription> _deleteClicked;
};

}  // namespace ColoringGames
