// content/templates/color_by_number/CBNTemplates.h
// The color-by-number pictures: picture n (1..5) of every color-by-number category as a template
// "<category without CBN><n>.prefab" ("Animals3.prefab") drawn from the library picture
// "<CBN category>_<n>", listed in the catalog as
// Assets/Prefabs/ColorByNumber/<key> (assets/art/lab/colorbynumber.cmake), with its shipped
// default "<CBN category>_<n>" (the picture's coloured thumbnail, assets/art/lab/cbn.cmake).
//
// A template, built from a library picture when it is instantiated:
//   root        ColoringCharacterHandler and CBNCharacterSaveState, on the layer "Character"
//     [0] "Character"  the parts holder (the handler's character), on the layer "Character":
//                      "Paper" (white under the whole picture), one child per part, then "Lines"
//                      (the line art, clear between its lines) above them
//       part       named after its part, its sprite in its final colours at alpha 0 (the screen
//                  shows colored parts only), a ColorTap numbered by its colour, a TapPaintable and
//                  a polygon collider shaped from its sprite, disabled until a pencil is picked;
//                  its first child "Number" holds its number badges, one on each of its areas at
//                  the spot farthest from the lines (NumberBadge, sized by the screen; default
//                  layer, so thumbnails leave them out)
//   the handler's pictureBox is the parts' box, so an item's bare paper is left out of the fit
//     [1] "Palette"    an overlay canvas whose first child is the pencils' scroll view along the
//                      right edge; its content lists one pencil per number, 1 to k, in order
//   Numbers: the picture's distinct part colours in the order the parts first use them (back to
//   front) are 1 .. k; a picture of more than 15 colours gives its 16th colour and on no number
//   (those parts show coloured from the start) and logs.
// A picture the library cannot give logs an error and leaves the root without a handler.
#pragma once
#include <string>
#include "app/foundation/selection/Category.h"

namespace content::templates {

/// World units of the longer side of a picture: at the thumbnail's scale of 1.5 it fills the
/// 512 x 512 view of the 15.36-unit screen height.
inline constexpr float CBNPictureSide = 10.24f;

/// The library picture that picture n of the category is drawn from: its set's "CBNAnimals_3".
std::string CBNSourcePicture(AppShell::CBNCategory category, int n);

/// Registers the template of every picture. Idempotent.
void RegisterCBNTemplates();

}  // namespace content::templates
