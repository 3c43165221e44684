// coloring/color_by_number/ColorTapHost.h
//
// What the tap objects read of the screen that hosts them: the number of the pencil picked last,
// the count of colored parts, and the clips of a correct tap and of a pencil pick. The
// color-by-number screen and the copy-and-color activity each implement it; a part and a pencil
// find theirs as the first host among their parents.
#pragma once
#include "coloring/color_by_number/ColorNames.h"

namespace engine { class Component; }

namespace _Wombrel::ColorByNumber::Scripts {

class ColorTapHost {
public:
    virtual ~ColorTapHost() = default;

    virtual ColorNames SelectedColorName() const = 0;
    virtual void SetSelectedColorName(ColorNames name) = 0;
    /// Parts colored so far.
    virtual int Counter() const = 0;
    virtual void SetCounter(int value) = 0;
    /// The clip of a correct tap ("colorTap").
    virtual void PlayColorTap() = 0;
    /// The clip of a pencil pick ("selectButton").
    virtual void PlaySelectButton() = 0;

    /// The first host among the parents of c (c's own entity included); null when there is none.
    static ColorTapHost* Find(const engine::Component& c);
};

}  // namespace _Wombrel::ColorByNumber::Scripts
