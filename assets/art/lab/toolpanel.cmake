# The painting tool panel: the four tool buttons the painting kit has no picture of, the pattern
# motifs in the colours their plates show them in (a pattern swatch paints through a white brush),
# and the realistic textures with their palette plates.
foreach(_n ToolPencil ToolCrayon ToolWatercolor ToolRealistic)
  zorbel_bake_art(SOURCE lab/toolpanel/tools/${_n}.svg OUTPUT sprites/tools/${_n}.png
                  ADDRESS Assets/Sprites/Tools/${_n}.png PIVOT 0.5 0.5625)
endforeach()
# Pattern and realistic textures are stamped like the painting kit's: 32 pixels a unit.
foreach(_n Dots Stripes Stars Hearts Checks Waves Zigzag Flowers)
  zorbel_bake_art(SOURCE lab/toolpanel/patterns/Pattern${_n}.svg OUTPUT sprites/patterns/colored/Pattern${_n}.png
                  ADDRESS Assets/Sprites/Patterns/Colored/Pattern${_n}.png PPU 32)
endforeach()
set(_realistic_pngs "")
set(_realistic_i 0)
foreach(_n Wood Denim Leopard Grass Bricks Water)
  zorbel_bake_art(SOURCE lab/toolpanel/realistic/Realistic${_n}.svg OUTPUT sprites/realistic/Realistic${_n}.png
                  ADDRESS Assets/Sprites/Realistic/Realistic${_n}.png PPU 32)
  zorbel_bake_art(SOURCE lab/toolpanel/plates/${_realistic_i}.svg OUTPUT atlas/RealisticPalette/${_realistic_i}.png
                  IN_BAKE_DIR)
  list(APPEND _realistic_pngs ${_art_work}/atlas/RealisticPalette/${_realistic_i}.png)
  math(EXPR _realistic_i "${_realistic_i} + 1")
endforeach()
zorbel_bake_atlas(NAME RealisticPalette OUTPUT_DIR atlases SPRITES ${_realistic_pngs}
                  ADDRESS Assets/SpriteAtlas/RealisticPalette.spriteatlas)
