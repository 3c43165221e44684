// coloring/watercolor/WaterShaders.h
// The watercolor materials' passes: CPU programs over the float layers, run by Blit over a rect
// and shared out in bands over the renderer's tile workers.
//
// The layers hold (a pass reads only its source and the textures its material names):
//   wet     r water, g pigment still afloat, b pigment settled on the paper, a unused
//   colour  r how thick the paint lies (afloat + settled, with the paper's grain), g water,
//           a 1 where there is any paint
//   dry     the colour of paper and settled paint as reflectance, a 1 where painted; the paper
//           itself (a = 0) is white
//   render  the dry layer with the wet paint laid over it, in the same form
//
// "Watercolor/Paint" pass 0 resets a layer to transparent black. Pass 1 moves the wet layer one
// step on (about 1/60 s): water spreads a little and evaporates; pigment spreads where the paper
// is wet and is carried towards the drier rim, where it pools into a darker edge; pigment settles
// into the grain of the paper as the water goes, the granulation of real watercolor. Where
// "_MousePos" is not negative it first lays water and pigment under "_BrushTex" along the segment
// from "_MousePrev" to "_MousePos" (normalised layer coordinates), "_BrushScale" wide (a fraction
// of the layer's width), turned by "_BrushRotation" degrees, as much pigment as "_BrushOpacity".
// "Watercolor/Colorize" pass 0 turns the wet layer into the colour layer. "Watercolor/Blend" lays
// the colour layer ("_ColorBuffer") over the dry layer ("_DryBuffer") with the Kubelka-Munk
// layering of the pigment's reflectance "_R" and transmittance "_T": a layer of the colour layer's
// thickness t is the pigment's own layer scaled to t times its thickness.
// "Watercolor/Sprite" shows the picture: its line art times the render layer ("_OverlayTex") over
// white paper.
#pragma once
#include "engine/core/Rect.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"

namespace ColoringGames::WaterShaders {

inline constexpr const char* Paint = "Watercolor/Paint";
inline constexpr const char* Colorize = "Watercolor/Colorize";
inline constexpr const char* Blend = "Watercolor/Blend";
inline constexpr const char* Sprite = "Watercolor/Sprite";

/// Registers the four shaders (once).
void Register();
engine::MaterialPtr NewMaterial(const char* shader);

/// Runs the material's pass from source into dest, inside rect only (both float layers of one
/// size). Returns whether any water is left in rect after a step of the paint pass (false for
/// the other passes), and gives the rect of that water. A material of another shader, or layers
/// that are not float, do nothing.
bool Blit(const engine::Material& material, int pass, const engine::RenderTexture& source, engine::RenderTexture& dest,
          engine::RectInt rect, engine::RectInt* water = nullptr);

/// The pixels the brush of a paint material touches this step on a width x height layer, empty
/// while the pointer is up.
engine::RectInt BrushRect(const engine::Material& paint, int width, int height);

/// The rect grown by n pixels on each side, kept inside width x height.
engine::RectInt Grow(engine::RectInt r, int n, int width, int height);
/// The smallest rect holding both (an empty one adds nothing).
engine::RectInt Union(engine::RectInt a, engine::RectInt b);
inline bool IsEmpty(engine::RectInt r) { return r.width <= 0 || r.height <= 0; }

/// The grain of the paper at a pixel, 0..1 with a mean of about 0.5 (tiles every 256 pixels).
float Grain(int x, int y);

}  // namespace ColoringGames::WaterShaders
