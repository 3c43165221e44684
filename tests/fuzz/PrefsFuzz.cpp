// The preferences file on disk: a damaged one is set aside and the store starts empty, never a
// crash; and whatever loads, saves to a file that loads and saves the same.
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::fs::path file = fuzz::DataFolder() / engine::Prefs::FileName;
    fuzz::EmptyFolder(fuzz::DataFolder());
    fuzz::WriteFile(file, data, size);
    engine::Prefs::Load();
    engine::Prefs::GetInt("");
    engine::Prefs::GetFloat("a");
    engine::Prefs::GetString("key");
    fuzz::Expect(engine::Prefs::Save(), "the preferences do not save");
    std::optional<std::string> saved = engine::ReadTextFile(file);
    engine::Prefs::Load();
    fuzz::Expect(engine::Prefs::Save(), "the preferences do not save a second time");
    fuzz::Expect(saved && engine::ReadTextFile(file) == saved, "saved preferences load back changed");
    engine::Prefs::Reset();
    return 0;
}
