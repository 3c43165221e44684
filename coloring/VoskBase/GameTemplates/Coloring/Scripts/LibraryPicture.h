// coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h
// Tap-to-fill pages from the shipped picture library (content folder / "pictures" / name, read
// with Coloring::StoredPicture): the line art as one sprite for the split pictures, or the
// ready-cut parts as children for ColoringIndividualPart.
//
// Sprites keep the engine's default 100 pixels per unit, the scale the template's outline layer
// is drawn at, so the outline always lies on the picture; the page is fitted to the camera by the
// scale of the object that shows it (FitScale).
#pragma once
#include <optional>
#include <string>
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"

namespace engine {
class Camera;
class Entity;
}  // namespace engine

namespace VoskBase::Core::GameTemplates::Coloring {

inline constexpr float PicturePixelsPerUnit = 100.0f;

/// The named picture of the library; nullopt (logged) when the name leaves the library folder or
/// the picture cannot be read.
std::optional<::Coloring::StoredPicture> LoadLibraryPicture(const std::string& name);
/// Reads the named picture ahead, on any thread (a template's preparation on the engine's
/// worker): the next LoadLibraryPicture of the name takes it instead of reading in its frame.
/// One picture is held ahead; an older one not taken is dropped.
void ReadLibraryPictureAhead(const std::string& name);

/// The uniform scale at which a width x height sprite of 100 pixels per unit fills as much of an
/// orthographic view (its half height and aspect) as it can while showing all of it.
float FitScale(int width, int height, float orthographicSize, float aspect, float margin = 1.0f);

/// The line art (black lines on white, clear outside) as a sprite of its own texture, named after
/// the picture, pivot at the centre.
engine::SpritePtr LineArtSprite(const ::Coloring::StoredPicture& picture);

/// Part p's sprite, its rect's size (coloured, or white to be tinted), pivot at the centre.
engine::SpritePtr PartSprite(const ::Coloring::StoredPicture& picture, int p, bool colored);
/// The centre of part p's rect, in units of the picture's sprites around the picture's centre.
engine::Vector3 PartPosition(const ::Coloring::StoredPicture& picture, int p);

/// Gives picture a sprite renderer with the line art: the object a ColoringMultipleSprites or a
/// parallax layer colors.
void ShowLineArt(engine::Entity& picture, const ::Coloring::StoredPicture& stored);

/// Makes the children ColoringIndividualPart colors: one per part, its white sprite at its rect,
/// each with a sprite renderer, a paint manager and a collider shaped from its sprite, then the line art as the last child. Sorting
/// orders go up from sortingOrder in child order.
void AddPartChildren(engine::Entity& picture, const ::Coloring::StoredPicture& stored, int sortingOrder = 0);

}  // namespace VoskBase::Core::GameTemplates::Coloring
