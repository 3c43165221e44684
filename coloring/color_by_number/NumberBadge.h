// coloring/color_by_number/NumberBadge.h
//
// One number label of a part, at the spot of its area that reads best. The screen sizes it to
// that spot in screen pixels whenever the picture's size on screen changes (PictureFit's
// BadgeDiameter), so a badge is as big as its area allows at any window size.
#pragma once
#include "engine/core/Behaviour.h"

namespace _Wombrel::ColorByNumber::Scripts {

class NumberBadge : public engine::Behaviour {
public:
    // from the template
    /// How far the spot reaches from the label's centre to the nearest line, in its part's units.
    float spotRadius = 0;
    /// The badge art's side at scale 1, in its part's units.
    float side = 1;

    /// Sizes the badge for a part shown at that many screen pixels per part unit.
    void Fit(float pixelsPerPartUnit);
};

}  // namespace _Wombrel::ColorByNumber::Scripts
