// coloring/color_by_number/ColorTap.h
//
// A numbered part of a color-by-number picture (or a pencil tap object, isPensil). A tap with the
// matching pencil fades the part's sprite in over fadeTime, hides its number label (the first
// child), disables its collider and tells the host, the palette and the progress record; any
// other tap plays the error sound and changes nothing.
//
// Rules worth knowing:
// - The fade drives the alpha of the part's own sprite renderer colour, so it runs whatever
//   material the renderer holds: it waits for nothing else and always ends fully coloured.
// - A colored part is shown at alpha 1. The host's matching step hides only the parts still to
//   color (GetMatchingList below); a part restored as colored (RestoreColored) stays visible.
// - The host is the first ColorTapHost among the parents, looked up at each tap, so a part never
//   holds on to a screen that went with its scene.
#pragma once
#include <string>
#include <vector>
#include "coloring/color_by_number/ClickHandler.h"
#include "coloring/color_by_number/ColorNames.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PolygonCollider2D.h"

class TapPaintable;

namespace _Wombrel::ColorByNumber::Scripts {

class ColorPaletteTap;

class ColorTap : public CopyandColor::Scripts::ClickHandler {
public:
    static constexpr const char* TutorialKey = "TutorialForColorByNumberGame";

    engine::Ref<engine::Behaviour> activityStyle;   // the host among the parents, when it is a behaviour
    // from the scene content
    ColorNames colorNames = ColorNames::None;
    engine::Ref<TapPaintable> tapPaintable;
    bool isPensil = false;
    bool isColored = false;
    float fadeTime = 1;

    /// A correct tap, with the part's number.
    static inline engine::Event<ColorNames> paletteCounter;
    /// A correct tap, with the part's object name.
    static inline engine::Event<std::string> coloredPartName;

    /// "RRGGBB" to a colour with alpha 1; black for text that is not six hex digits.
    static engine::Color StringToColor(const std::string& hex);

    /// Marks the part colored as a progress record restores it: label hidden, collider off,
    /// overlay pending, sprite at alpha 1. Raises nothing.
    void RestoreColored();

    /// The host's matching step, shared by the screen and the copy-and-color activity: every
    /// active part (IsStatic) under root is listed in match2; those not colored get alpha 0, those
    /// colored alpha 1. Every active pencil under root is listed in pensils. Both lists are
    /// appended to. Returns the number of parts listed.
    static int GetMatchingList(engine::Entity& root, std::vector<engine::Ref<engine::Entity>>& match2,
                               std::vector<engine::Ref<ColorPaletteTap>>& pensils);
    /// The host's answer to a pencil pick: the colliders of the listed parts not yet colored go on.
    static void EnableUncoloredParts(const std::vector<engine::Ref<engine::Entity>>& match2);

protected:
    void OnFirstFrame() override;

private:
    void OnTapped(engine::Entity* tapped);
    engine::Routine FadeIn();

    engine::Ref<engine::PolygonCollider2D> _currentCollider;
    engine::Fresh<engine::Subscription> _click;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
