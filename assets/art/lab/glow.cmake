# Glow drawing: the neon art of its two screens, its stickers, and per glow page a template and
# the default picture its selection screen shows (content/templates/glow/GlowPages.h).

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

# The pages: the glow sets of the picture library (pictures/sets.json, "game": "glow"), each
# picture's line art lit as the game draws its trace, at the card's size, as the default sprite
# "<Glow category>_<n>" (the card is dark, so the lines glow on it), one neon tab picture per
# category in the GlowTabs atlas, and one template per picture, which draws its line art as the trace.
include(${ZORBEL_ASSETS_DIR}/pictures/games.cmake)
zorbel_picture_game(GAME glow TAB_DIR lab/glowpictures ATLAS GlowTabs THUMBNAILS GlowThumbnails PAGES _glow_pages
                    CARD_SIZE 420 TRACE_THUMBNAILS)
foreach(_page ${_glow_pages})
  file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/glow/${_page}.prefab CONTENT "${_page}.prefab\n")
  zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/glow/${_page}.prefab)
  zorbel_catalog_entry(ADDRESS Assets/Prefabs/Glow/${_page}.prefab KIND Template
                       FILE templates/glow/${_page}.prefab LABELS GamePrefabs)
endforeach()
