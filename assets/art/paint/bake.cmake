# The painting content: brush stamps, patterns, glitters, palette plates, the magnifier ring,
# effect sprites and tool buttons. The SVGs here are written by tools/paint-art; change them there.
set(_paint ${CMAKE_CURRENT_LIST_DIR})
# Stamps are meshes of their sprites in units: at 32 px a unit a 128 px brush is 4 units, which
# the engines' stamp factors (0.15, 0.075) and a brush scale near 1 make a child-sized stroke.
set(_stamp_ppu 32)

foreach(_n BrushSoftRound BrushHardRound BrushMarker BrushGlitterSparkle GradientStamp LineDot)
  zorbel_bake_art(SOURCE paint/brushes/${_n}.svg OUTPUT sprites/brushes/${_n}.png
                  ADDRESS Assets/Sprites/Brushes/${_n}.png PPU ${_stamp_ppu})
endforeach()
# Spray droplets are drawn at a tenth of a stamp: the 32 px droplet is 8 units, twice a brush.
zorbel_bake_art(SOURCE paint/brushes/BrushSpraySpeckle.svg OUTPUT sprites/brushes/BrushSpraySpeckle.png
                ADDRESS Assets/Sprites/Brushes/BrushSpraySpeckle.png PPU 4)
foreach(_n Dots Stripes Stars Hearts Checks Waves Zigzag Flowers)
  zorbel_bake_art(SOURCE paint/patterns/Pattern${_n}.svg OUTPUT sprites/patterns/Pattern${_n}.png
                  ADDRESS Assets/Sprites/Patterns/Pattern${_n}.png PPU ${_stamp_ppu})
endforeach()
foreach(_n Gold Silver Pink Blue Green Purple Rainbow)
  zorbel_bake_art(SOURCE paint/glitter/Glitter${_n}.svg OUTPUT sprites/glitter/Glitter${_n}.png
                  ADDRESS Assets/Sprites/Glitter/Glitter${_n}.png PPU ${_stamp_ppu})
endforeach()
file(GLOB _effects CONFIGURE_DEPENDS ${_paint}/effects/*.svg)
foreach(_svg ${_effects})
  get_filename_component(_n ${_svg} NAME_WE)
  zorbel_bake_art(SOURCE paint/effects/${_n}.svg OUTPUT sprites/effects/${_n}.png
                  ADDRESS Assets/Sprites/Effects/${_n}.png)
endforeach()
file(GLOB _tools CONFIGURE_DEPENDS ${_paint}/tools/*.svg)
foreach(_svg ${_tools})
  get_filename_component(_n ${_svg} NAME_WE)
  zorbel_bake_art(SOURCE paint/tools/${_n}.svg OUTPUT sprites/tools/${_n}.png
                  ADDRESS Assets/Sprites/Tools/${_n}.png PIVOT 0.5 0.5625)
endforeach()

# The ring's pivot is the middle of its clear centre, above the shadow.
zorbel_bake_art(SOURCE paint/palette/MagnifierRing.svg OUTPUT sprites/palette/MagnifierRing.png
                ADDRESS Assets/Sprites/Palette/MagnifierRing.png PIVOT 0.5 0.5167)
zorbel_bake_art(SOURCE paint/palette/PaletteStrip.svg OUTPUT sprites/palette/PaletteStrip.png
                ADDRESS Assets/Sprites/Palette/PaletteStrip.png BORDER 80 80 80 80)
zorbel_bake_art(SOURCE paint/palette/CanvasFrame.svg OUTPUT sprites/palette/CanvasFrame.png
                ADDRESS Assets/Sprites/Palette/CanvasFrame.png)
zorbel_bake_copy(SOURCE ${_paint}/ColorPalette.json OUTPUT palettes/ColorPalette.json
                 ADDRESS Assets/Palettes/ColorPalette.json KIND TextAsset LABELS Json)

# Palette plates go into one atlas per palette, each plate named by its index.
foreach(_palette Color Pattern Glitter)
  string(TOLOWER ${_palette} _dir)
  file(GLOB _plates CONFIGURE_DEPENDS ${_paint}/palette/${_dir}/*.svg)
  set(_pngs "")
  foreach(_svg ${_plates})
    get_filename_component(_n ${_svg} NAME_WE)
    zorbel_bake_art(SOURCE paint/palette/${_dir}/${_n}.svg OUTPUT atlas/${_palette}Palette/${_n}.png IN_BAKE_DIR)
    list(APPEND _pngs ${_art_work}/atlas/${_palette}Palette/${_n}.png)
  endforeach()
  zorbel_bake_atlas(NAME ${_palette}Palette OUTPUT_DIR atlases SPRITES ${_pngs}
                    ADDRESS Assets/SpriteAtlas/${_palette}Palette.spriteatlas)
endforeach()
