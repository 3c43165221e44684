# The character coloring screen's content: every page of every coloring category of the picture
# library (the sets of pictures/sets.json) as
#   a template       templates/coloring/<Category>_<n>.prefab, naming the builder key
#                    "<Category>_<n>.prefab" (content/templates/coloring/ColoringPages)
#   a default        the baked picture's coloured thumbnail reduced to the page card's picture,
#                    sprites/coloring/<Category>_<n>.png, the sprite "<Category>_<n>" for the
#                    selection screens (the library's Thumb.png stays as it is for everyone else)
# and one tab picture per category, "Thumbnail_<Category>", packed into the ColoringTabs atlas.
# Pages follow ZORBEL_PICTURE_SETS, so a bake of fewer categories lists only what it baked.
set(_coloring_sets_file ${ZORBEL_ASSETS_DIR}/pictures/sets.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_coloring_sets_file})
file(READ ${_coloring_sets_file} _coloring_sets)
string(JSON _coloring_set_count LENGTH "${_coloring_sets}" sets)
if(NOT DEFINED ZORBEL_PICTURE_SETS)
  set(ZORBEL_PICTURE_SETS "all")
endif()

# The card's picture is 440 x 440 on the 2048 x 1536 reference screen
# (content/scenes/ColoringSelectionScene.cpp), the largest it is drawn: 309 px at 1920 x 1080. The
# sprite loader reduces art baked for the reference to the window's scale, so a default baked at
# this size is drawn 1:1 at any window size, and decodes in 3/4 of the time of the 512 x 512 one.
set(_coloring_card_size 440)

set(_coloring_tab_pngs "")
math(EXPR _coloring_last "${_coloring_set_count} - 1")
foreach(_i RANGE ${_coloring_last})
  string(JSON _set GET "${_coloring_sets}" sets ${_i} name)
  string(JSON _count GET "${_coloring_sets}" sets ${_i} count)
  zorbel_bake_art(SOURCE lab/coloring/Thumbnail_${_set}.svg OUTPUT atlas/ColoringTabs/Thumbnail_${_set}.png IN_BAKE_DIR)
  list(APPEND _coloring_tab_pngs ${_art_work}/atlas/ColoringTabs/Thumbnail_${_set}.png)
  if(NOT (ZORBEL_PICTURE_SETS STREQUAL "all" OR _set IN_LIST ZORBEL_PICTURE_SETS))
    continue()
  endif()
  foreach(_n RANGE 1 ${_count})
    set(_page ${_set}_${_n})
    file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/coloring/${_page}.prefab CONTENT "${_page}.prefab\n")
    zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/coloring/${_page}.prefab)
    zorbel_catalog_entry(ADDRESS Assets/Prefabs/Coloring/${_page}.prefab KIND Template
                         FILE templates/coloring/${_page}.prefab LABELS GamePrefabs)
    set(_card ${ZORBEL_CONTENT_DIR}/sprites/coloring/${_page}.png)
    add_custom_command(OUTPUT ${_card}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORBEL_CONTENT_DIR}/sprites/coloring
      COMMAND pngrecode --in ${ZORBEL_CONTENT_DIR}/pictures/${_page}/Thumb.png --out ${_card}.part.png
              --size ${_coloring_card_size}x${_coloring_card_size}
      COMMAND ${CMAKE_COMMAND} -E rename ${_card}.part.png ${_card}
      DEPENDS pngrecode ${ZORBEL_CONTENT_DIR}/pictures/${_page}/Thumb.png
      COMMENT "Baking the card of ${_page}"
      VERBATIM)
    zorbel_content_output(${_card})
    zorbel_catalog_entry(ADDRESS Assets/Sprites/ColoringThumbnails/${_page}.png KIND Sprite
                         FILE sprites/coloring/${_page}.png LABELS Sprites)
  endforeach()
endforeach()
zorbel_bake_atlas(NAME ColoringTabs OUTPUT_DIR atlases SPRITES ${_coloring_tab_pngs}
                  ADDRESS Assets/SpriteAtlas/ColoringTabs.spriteatlas)
