# Glow drawing: the neon art of its two screens, its stickers, and per glow page a template and
# the default picture its selection screen shows (content/templates/glow/GlowPages.h).
#
# Until the glow sets are drawn a page stands in with the picture of the same number of a
# coloring set; keep this list in step with StandIns in content/templates/glow/GlowPages.cpp.
set(_glow_stand_ins
  GlowAnimal:Animals:20 GlowFairy:Fairy:20 GlowFlower:Nature:20 GlowFood:Foods:20 GlowHalloween:Fun:20
  GlowUnderwater:Underwater:20 GlowVehicles:Zuzaviv:20 GlowWinter:Christmas:10
  GlowBeautyAccessories:Accessories:20 GlowZorbelPoses:BabyZorbel:20)

foreach(_n TabGlow TabBase Card Backdrop Frame Swatch SwatchMark)
  zorbel_bake_art(SOURCE lab/glow/${_n}.svg OUTPUT sprites/lab/glow/${_n}.png ADDRESS Assets/Sprites/Glow/${_n}.png)
endforeach()
foreach(_n ColorTool StickerTool BrushTool ZoomTool UpArrow DownArrow)
  zorbel_bake_art(SOURCE lab/glow/${_n}.svg OUTPUT sprites/lab/glow/${_n}.png ADDRESS Assets/Sprites/Glow/${_n}.png
                  PIVOT 0.5 0.5625)
endforeach()
# Stickers are world sprites: 300 pixels a unit at scale 1.
foreach(_n Star Heart Moon Bolt Flower Butterfly Rocket Smile StickerFrame)
  zorbel_bake_art(SOURCE lab/glow/stickers/${_n}.svg OUTPUT sprites/glowstickers/${_n}.png
                  ADDRESS Assets/Sprites/GlowStickers/${_n}.png PPU 125)
endforeach()

foreach(_entry ${_glow_stand_ins})
  string(REPLACE ":" ";" _parts ${_entry})
  list(GET _parts 0 _glow)
  list(GET _parts 1 _set)
  list(GET _parts 2 _set_count)
  foreach(_n RANGE 1 20)
    set(_page ${_glow}_${_n})
    math(EXPR _m "(${_n} - 1) % ${_set_count} + 1")
    file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/glow/${_page}.prefab CONTENT "${_page}.prefab\n")
    zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/glow/${_page}.prefab)
    zorbel_catalog_entry(ADDRESS Assets/Prefabs/Glow/${_page}.prefab KIND Template
                         FILE templates/glow/${_page}.prefab LABELS GamePrefabs)
    zorbel_catalog_entry(ADDRESS Assets/Sprites/GlowThumbnails/${_page}.png KIND Sprite
                         FILE pictures/${_set}_${_m}/Thumb.png LABELS Sprites)
  endforeach()
endforeach()
