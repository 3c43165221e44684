# The picture library's sets by game: each set of sets.json names the game that shows it in "game"
# ("coloring" when it names none). Every game lists its pages the same way.
include_guard(GLOBAL)

# zorbel_picture_game(GAME g TAB_DIR dir ATLAS name THUMBNAILS folder PAGES out)
# For each set of game g: its tab picture <dir>/Thumbnail_<Set>.svg (under the art folder) packed
# into Assets/SpriteAtlas/<name>.spriteatlas, and every page's baked Thumb.png listed again as the
# sprite Assets/Sprites/<folder>/<Set>_<n>.png, the default a selection screen shows before the
# child has saved one. <out> gets the pages, for rules of the game's own. Pages follow
# ZORBEL_PICTURE_SETS, so a bake of fewer categories lists only what it baked; tabs are always there.
function(zorbel_picture_game)
  cmake_parse_arguments(G "" "GAME;TAB_DIR;ATLAS;THUMBNAILS;PAGES" "" ${ARGN})
  set(sets_file ${ZORBEL_ASSETS_DIR}/pictures/sets.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sets_file})
  file(READ ${sets_file} sets)
  string(JSON count LENGTH "${sets}" sets)
  if(NOT DEFINED ZORBEL_PICTURE_SETS)
    set(ZORBEL_PICTURE_SETS "all")
  endif()
  set(tabs "")
  set(pages "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON set GET "${sets}" sets ${i} name)
    string(JSON pictures GET "${sets}" sets ${i} count)
    string(JSON game ERROR_VARIABLE no_game GET "${sets}" sets ${i} game)
    if(no_game)
      set(game coloring)
    endif()
    if(NOT game STREQUAL G_GAME)
      continue()
    endif()
    zorbel_bake_art(SOURCE ${G_TAB_DIR}/Thumbnail_${set}.svg OUTPUT atlas/${G_ATLAS}/Thumbnail_${set}.png IN_BAKE_DIR)
    list(APPEND tabs ${_art_work}/atlas/${G_ATLAS}/Thumbnail_${set}.png)
    if(NOT (ZORBEL_PICTURE_SETS STREQUAL "all" OR set IN_LIST ZORBEL_PICTURE_SETS))
      continue()
    endif()
    foreach(n RANGE 1 ${pictures})
      list(APPEND pages ${set}_${n})
      zorbel_catalog_entry(ADDRESS Assets/Sprites/${G_THUMBNAILS}/${set}_${n}.png KIND Sprite
                           FILE pictures/${set}_${n}/Thumb.png LABELS Sprites)
    endforeach()
  endforeach()
  zorbel_bake_atlas(NAME ${G_ATLAS} OUTPUT_DIR atlases SPRITES ${tabs}
                    ADDRESS Assets/SpriteAtlas/${G_ATLAS}.spriteatlas)
  if(G_PAGES)
    set(${G_PAGES} ${pages} PARENT_SCOPE)
  endif()
endfunction()
