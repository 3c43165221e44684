// A color-by-number progress file read back from disk: any text is no record (with a reason) or a
// whole one with a counter per number, and a record written again reads back the same.
#include <string>
#include "coloring/color_by_number/CBNCharacterSaveState.h"
#include "tests/fuzz/FuzzSupport.h"

using _Wombrel::ColorByNumber::Scripts::SingleCharacterInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::optional<SingleCharacterInfo> record = SingleCharacterInfo::FromJson(text, why);
    if (!record) {
        fuzz::Expect(!why.empty(), "a refused progress file has no reason");
        return 0;
    }
    fuzz::Expect(record->paletteTapCounter.size() >= size_t(_Wombrel::ColorByNumber::Scripts::ColorNameCount),
                 "a progress record lacks a counter per number");
    std::string again;
    std::optional<SingleCharacterInfo> back = SingleCharacterInfo::FromJson(record->ToJson(), again);
    fuzz::Expect(back.has_value(), "a written progress record does not read back");
    fuzz::Expect(back->characterName == record->characterName && back->coloredParts == record->coloredParts &&
                     back->colorPalette == record->colorPalette && back->paletteTapCounter == record->paletteTapCounter &&
                     back->counter == record->counter && back->colorCompleted == record->colorCompleted,
                 "a progress record changes when written and read again");
    return 0;
}
