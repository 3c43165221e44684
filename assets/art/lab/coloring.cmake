# The character coloring screen's content: every page of every coloring category of the picture
# library (the sets of pictures/sets.json) as
#   a template       templates/coloring/<Category>_<n>.prefab, naming the builder key
#                    "<Category>_<n>.prefab" (content/templates/coloring/ColoringPages)
#   a default        the baked picture's coloured thumbnail, listed again as the sprite
#                    "<Category>_<n>" for the selection screens (no second copy of the file)
# and one tab picture per category, "Thumbnail_<Category>", packed into the ColoringTabs atlas.
# Pages follow ZORBEL_PICTURE_SETS, so a bake of fewer categories lists only what it baked.
set(_coloring_sets_file ${ZORBEL_ASSETS_DIR}/pictures/sets.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_coloring_sets_file})
file(READ ${_coloring_sets_file} _coloring_sets)
string(JSON _coloring_set_count LENGTH "${_coloring_sets}" sets)
if(NOT DEFINED ZORBEL_PICTURE_SETS)
  set(ZORBEL_PICTURE_SETS "all")
endif()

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
    zorbel_catalog_entry(ADDRESS Assets/Sprites/ColoringThumbnails/${_page}.png KIND Sprite
                         FILE pictures/${_page}/Thumb.png LABELS Sprites)
  endforeach()
endforeach()
zorbel_bake_atlas(NAME ColoringTabs OUTPUT_DIR atlases SPRITES ${_coloring_tab_pngs}
                  ADDRESS Assets/SpriteAtlas/ColoringTabs.spriteatlas)
