// coloring/color_by_number/CharacterProgressStore.h
//
// What the character handler reads and writes of a picture's progress record: the remaining
// count of every number and whether the picture is complete. The record's own component
// (CBNCharacterSaveState, on the template root beside the handler) implements it.
#pragma once
#include <array>
#include <optional>
#include "coloring/color_by_number/ColorNames.h"

namespace _Wombrel::ColorByNumber::Scripts {

class CharacterProgressStore {
public:
    struct Counts {
        /// Entry k - 1: parts of number k still to color.
        std::array<int, ColorNameCount> paletteTapCounter{};
        bool colorCompleted = false;
    };

    virtual ~CharacterProgressStore() = default;

    /// The counts of the stored record, read again at each call; none when there is no usable
    /// record.
    virtual std::optional<Counts> LoadCounts() = 0;
    /// Writes the remaining count of number index + 1 (index 0 .. 14) into the record to be saved.
    virtual void SetPaletteTapCounter(int index, int count) = 0;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
