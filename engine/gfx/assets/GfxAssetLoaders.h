// Loaders that turn catalog entries into textures, sprites and sprite atlases.
#pragma once
#include "engine/core/Vector.h"
#include "engine/gfx/Texture2D.h"

namespace engine::gfx {

/// Registers the Texture2D, Sprite and SpriteAtlas loaders with engine::Assets. Idempotent.
void InstallAssetLoaders();

/// Art is made for a reference screen and shown scaled to the window, the way a canvas scaler
/// matching width and height by matchWidthOrHeight scales it. Once a reference is set, sprites and
/// atlases are decoded at the size they will be shown for the window of the moment (never above
/// their baked size): their rects, borders and pixels per unit shrink with them, so their size in
/// units, and the layout, stay as baked. Textures loaded as textures stay whole, for the pixel
/// code that reads them. A window resized afterwards applies to the art loaded after it. No
/// reference (the default, and after a reset): art is kept as baked.
void SetArtReference(float width, float height, float matchWidthOrHeight);
/// The same for canvases that keep the whole reference screen in view (a scaler's Expand: the
/// smaller of the two ratios).
void SetArtReferenceExpand(float width, float height);
/// The scale art loaded now is decoded at, in (0, 1].
float ArtLoadScale();
/// Reduces a freshly decoded texture to the art scale; the scale it took on each axis (the sizes
/// are rounded to whole pixels), {1, 1} when it was kept.
Vector2 ReduceToArtScale(Texture2D& texture);

}  // namespace engine::gfx
