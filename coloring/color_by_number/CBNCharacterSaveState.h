// coloring/color_by_number/CBNCharacterSaveState.h
//
// A color-by-number picture's progress between visits: which parts are colored, which pencils
// are used up, how many parts of each number remain, how many parts were colored and whether the
// picture is complete. It sits on the template root beside the character handler, collects while
// the child plays, writes "<data folder>/Color by Number/<key>.json" when the child leaves (the
// back event), reads it back when the picture opens and removes it on delete.
//
// Rules worth knowing:
// - The key is GameSelectionManager::singleGameName as it stands when the picture is made
//   ("CBNAnimals_3"), kept for the picture's life: a later change of the selection never sends
//   this picture's progress to another picture's file.
// - A file is read as untrusted. Text that does not parse, a top level that is not an object, a
//   missing or mistyped "coloredParts" or "colorPalette" list, or a "paletteTapCounter" of fewer
//   than 15 counts (or one that is not a list of counts) is no record: logged, and the picture
//   starts fresh. Counts past the fifteenth are ignored. Never a crash nor a half restore.
// - Writes are atomic: a crash leaves the old file or the new one, never half of one.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "app/foundation/singletons/SingletonComponent.h"
#include "coloring/color_by_number/CharacterProgressStore.h"
#include "coloring/color_by_number/ColorNames.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Reset.h"

namespace _Wombrel::ColorByNumber::Scripts {

class ColoringScreenHandler;
class ColoringCharacterHandler;

/// One picture's progress record, as the file holds it (keys in this order).
struct SingleCharacterInfo {
    std::string characterName;
    std::vector<std::string> coloredParts;
    std::vector<std::string> colorPalette;
    std::vector<int> paletteTapCounter = std::vector<int>(ColorNameCount, 0);
    int counter = 0;
    bool colorCompleted = false;

    SingleCharacterInfo() = default;
    SingleCharacterInfo(std::string name, std::vector<std::string> parts, std::vector<std::string> palette,
                        std::vector<int> counts, bool completed, int count)
        : characterName(std::move(name)), coloredParts(std::move(parts)), colorPalette(std::move(palette)),
          paletteTapCounter(std::move(counts)), counter(count), colorCompleted(completed) {}

    template <class V> void Fields(V& v) {
        v("characterName", characterName);
        v("coloredParts", coloredParts);
        v("colorPalette", colorPalette);
        v("paletteTapCounter", paletteTapCounter);
        v("counter", counter);
        v("colorCompleted", colorCompleted);
    }

    /// Pretty-printed JSON.
    std::string ToJson() const;
    /// The record of the text, or none (with the reason) as the rules above say.
    static std::optional<SingleCharacterInfo> FromJson(const std::string& text, std::string& why);
};

class CBNCharacterSaveState : public AppShell::SingletonComponent<CBNCharacterSaveState>,
                              public CharacterProgressStore {
public:
    static constexpr const char* FolderName = "Color by Number";

    CBNCharacterSaveState() = default;

    /// Writes the file from what was collected; false (logged) when it could not be written.
    bool SaveToJson();
    /// The record of the file, read again at each call; none when there is no file or it is no
    /// record (logged).
    std::optional<SingleCharacterInfo> LoadFromJson();
    /// Forgets the progress, removes the file and has the handler count its parts again.
    void Delete();

    const std::vector<std::string>& ColorPartss() const { return colorPartss; }
    void ColorPartss(std::vector<std::string> v) { colorPartss = std::move(v); }
    const std::array<int, ColorNameCount>& ColorPaletteTapCounter() const { return colorPaletteTapCounter; }
    const std::vector<std::string>& PaletteParts() const { return paletteParts; }
    /// The picture's key ("CBNAnimals_3") and its file.
    const std::string& CharacterName() const { return _key; }
    std::filesystem::path FilePath() const;
    static std::filesystem::path FilePathOf(const std::string& key);

    // CharacterProgressStore
    std::optional<Counts> LoadCounts() override;
    void SetPaletteTapCounter(int index, int count) override;

    /// The screen's counter as of the last write.
    static inline int counter = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    engine::Fresh<SingleCharacterInfo> _characterInfo;
    engine::Fresh<std::vector<std::string>> colorPartss;
    engine::Fresh<std::vector<std::string>> paletteParts;
    engine::Fresh<std::array<int, ColorNameCount>> colorPaletteTapCounter;
    engine::Fresh<std::string> _dir;
    engine::Ref<ColoringScreenHandler> _coloringScreenHandler;
    engine::Ref<ColoringCharacterHandler> _characterHandler;
    engine::Fresh<std::string> characterJSONData;
    engine::Fresh<std::optional<SingleCharacterInfo>> characterInfo;
    engine::Fresh<std::string> _key;
    engine::Fresh<engine::Subscription> _colored, _usedUp, _back;

    static inline const engine::ResetEntry _reset{"coloring.cbn-save-state", engine::ResetPhase::Scene, [] { counter = 0; }};
};

}  // namespace _Wombrel::ColorByNumber::Scripts
