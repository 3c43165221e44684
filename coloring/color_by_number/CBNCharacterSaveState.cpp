// coloring/color_by_number/CBNCharacterSaveState.cpp
#include "coloring/color_by_number/CBNCharacterSaveState.h"
#include <algorithm>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/SceneHandler.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/ColoringScreenHandler.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Paths.h"

namespace _Wombrel::ColorByNumber::Scripts {

namespace {
// Gathers the names of colored parts and used-up pencils from two events into lists in memory, and
// turns them into a JSON record when the back event fires. Reading goes the other way:
// LoadFromJson finds the file, SingleCharacterInfo::FromJson checks the text, and both
// OnFirstFrame and LoadCounts take their data from the result. The key copied in OnCreated decides
// the file for reading, writing and removal, so it has to be set before any of them. The remaining
// counts arrive through SetPaletteTapCounter and reach the disk with the next SaveToJson.
constexpr const char* Extension = ".json";

// A missing key arrives as null and fails here like a wrong type. An empty array passes, since
// all_of is true for no items, so a picture with nothing colored yet is still a valid record.
template <class Is>
bool IsListOf(const engine::JsonValue* v, Is is) {
    if (!v || !v->IsArray()) return false;
    return std::all_of(v->items().begin(), v->items().end(), is);
}
bool IsString(const engine::JsonValue& v) { return v.IsString(); }
// A count the record can hold: a whole number no picture could exceed.
bool IsCount(const engine::JsonValue& v) { return v.IsInt() && v.AsInt() >= 0 && v.AsInt() <= 1 << 20; }
}  // namespace

std::string SingleCharacterInfo::ToJson() const { return engine::JsonRecord::ToJson(*this, true); }

// Checks the shape first and fills the record last, so a refusal returns nothing half filled. On
// refusal, why holds the reason for the caller's log line; on success it is left untouched.
std::optional<SingleCharacterInfo> SingleCharacterInfo::FromJson(const std::string& text, std::string& why) {
    const engine::JsonParseResult parsed = engine::JsonValue::Parse(text);
    if (!parsed.ok) {
        why = "it does not parse: " + parsed.error;
        return std::nullopt;
    }
    const engine::JsonValue& j = parsed.value;
    if (!j.IsObject()) {
        why = "it is not an object";
        return std::nullopt;
    }
    for (const char* list : {"coloredParts", "colorPalette"})
        if (!IsListOf(j.Find(list), IsString)) {
            why = std::string("it has no list ") + list;
            return std::nullopt;
        }
    const engine::JsonValue* counts = j.Find("paletteTapCounter");
    // The list test comes first because it also rules out null, which makes the Size call legal.
    // An empty list passes that test and is refused by its size.
    if (!IsListOf(counts, IsCount) || counts->Size() < size_t(ColorNameCount)) {
        why = "its paletteTapCounter does not hold 15 counts";
        return std::nullopt;
    }
    SingleCharacterInfo info;
    engine::JsonRecord::FromValue(j, info);
    // Counts past the fifteenth are dropped, after the check, so that a list that held items
    // the reader refused never reads as fifteen zeros.
    info.paletteTapCounter.clear();
    // Reads from the checked JSON values, not from what FromValue stored, so the result has
    // exactly ColorNameCount entries. The copy_n calls in OnFirstFrame and LoadCounts rely on that
    // length.
    for (size_t k = 0; k < size_t(ColorNameCount); ++k) info.paletteTapCounter.push_back(int((*counts)[k].AsInt()));
    return info;
}

// The key "CBNAnimals_3" gives "Color by Number/CBNAnimals_3.json" under the data folder. A key
// that ResolveInside does not resolve within that root gives an empty path, which callers must
// test before use.
std::filesystem::path CBNCharacterSaveState::FilePathOf(const std::string& key) {
    const std::filesystem::path root = engine::Paths::DataFolder() / FolderName;
    return engine::Paths::ResolveInside(root, key + Extension).value_or(std::filesystem::path());
}

std::filesystem::path CBNCharacterSaveState::FilePath() const { return FilePathOf(_key); }

void CBNCharacterSaveState::OnCreated() {
    SingletonComponent<CBNCharacterSaveState>::OnCreated();
    _key = AppShell::GameSelectionManager::singleGameName;
    colorPaletteTapCounter = {};
    _coloringScreenHandler = GetComponentInParent<ColoringScreenHandler>(true);
    _characterHandler = GetComponent<ColoringCharacterHandler>();
}

void CBNCharacterSaveState::OnEnabled() {
    // The callbacks hold a bare this, so the subscriptions must end in OnDisabled; otherwise an
    // event could call into a component that is gone.
    _colored = ColorTap::coloredPartName.Add([this](const std::string& name) { colorPartss.push_back(name); });
    _usedUp = ColoringCharacterHandler::paletteButtonName.Add([this](const std::string& name) { paletteParts.push_back(name); });
    _back = VazeDuzOzadiv::SceneHandler::OnBackPressed.Add([this] { SaveToJson(); });
}

void CBNCharacterSaveState::OnDisabled() {
    _colored.Remove();
    _usedUp.Remove();
    _back.Remove();
}

void CBNCharacterSaveState::OnFirstFrame() {
    std::optional<SingleCharacterInfo> record = LoadFromJson();
    if (!record) return;
    // Stored names are appended, not assigned, so names that an event added before the first frame
    // are kept.
    colorPartss.insert(colorPartss.end(), record->coloredParts.begin(), record->coloredParts.end());
    paletteParts.insert(paletteParts.end(), record->colorPalette.begin(), record->colorPalette.end());
    std::copy_n(record->paletteTapCounter.begin(), ColorNameCount, colorPaletteTapCounter.begin());
}

// Builds the whole record anew from memory, so the file is replaced and not merged. Without a
// screen the counter is saved as 0 and the picture as not complete.
bool CBNCharacterSaveState::SaveToJson() {
    ColoringScreenHandler* screen = _coloringScreenHandler.get();
    counter = screen ? screen->Counter() : 0;
    _characterInfo = SingleCharacterInfo(_key, colorPartss, paletteParts,
                                         std::vector<int>(colorPaletteTapCounter.begin(), colorPaletteTapCounter.end()),
                                         screen && screen->isGameOver, counter);
    const std::filesystem::path file = FilePath();
    _dir = file.parent_path().string();
    characterJSONData = _characterInfo.ToJson();
    // The empty test must stand first: it stops the write from being tried on a path that did not
    // resolve.
    if (file.empty() || !engine::WriteFileAtomic(file, std::string_view(characterJSONData))) {
        engine::Log::Error("CBNCharacterSaveState: the progress of " + std::string(_key) + " was not saved");
        return false;
    }
    return true;
}

std::optional<SingleCharacterInfo> CBNCharacterSaveState::LoadFromJson() {
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    // The error_code overload reports a file system error as "no such file" instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Info("file not exist");
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::ReadTextFile(file);
    // This reason stands only when the read itself fails; FromJson replaces it when the text is
    // refused.
    std::string why = "it cannot be read";
    std::optional<SingleCharacterInfo> record = text ? SingleCharacterInfo::FromJson(*text, why) : std::nullopt;
    if (!record) engine::Log::Warning("CBNCharacterSaveState: " + file.filename().string() + " is no record, " + why);
    characterInfo = record;
    return record;
}

void CBNCharacterSaveState::Delete() {
    colorPartss.clear();
    paletteParts.clear();
    // The screen's counter is zeroed before SaveToJson, which copies it into the static counter
    // and the record.
    if (ColoringScreenHandler* screen = _coloringScreenHandler.get()) screen->Counter(0);
    SaveToJson();
    std::error_code ec;
    // Removal follows the save, since a save after it would create the file again. The handler's
    // InIt comes last, when a removed record can no longer be loaded.
    std::filesystem::remove(FilePath(), ec);
    if (ColoringCharacterHandler* handler = _characterHandler.get()) handler->InIt();
}

std::optional<CharacterProgressStore::Counts> CBNCharacterSaveState::LoadCounts() {
    std::optional<SingleCharacterInfo> record = LoadFromJson();
    if (!record) return std::nullopt;
    Counts counts;
    std::copy_n(record->paletteTapCounter.begin(), ColorNameCount, counts.paletteTapCounter.begin());
    counts.colorCompleted = record->colorCompleted;
    return counts;
}

void CBNCharacterSaveState::SetPaletteTapCounter(int index, int count) {
    // Index 2 holds the count of number 3. An index outside 0 to 14 is ignored, and nothing is
    // written to disk here.
    if (index >= 0 && index < ColorNameCount) colorPaletteTapCounter[size_t(index)] = count;
}

}  // namespace _Wombrel::ColorByNumber::Scripts
