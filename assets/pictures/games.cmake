# The picture library's sets by game: each set of sets.json names the game that shows it in "game"
# ("coloring" when it names none). Every game lists its pages the same way.
include_guard(GLOBAL)

# zorbel_picture_game(GAME g TAB_DIR dir ATLAS name THUMBNAILS folder PAGES out [CARD_SIZE px]
#                     [TRACE_THUMBNAILS])
# For each set of game g: its tab picture <dir>/Thumbnail_<Set>.svg (under the art folder) packed
# into Assets/SpriteAtlas/<name>.spriteatlas, and every page's baked Thumb.png listed again as the
# sprite Assets/Sprites/<folder>/<Set>_<n>.png, the default a selection screen shows before the
# child has saved one. <out> gets the pages, for rules of the game's own. Pages follow
# ZORBEL_PICTURE_SETS, so a bake of fewer categories lists only what it baked; tabs are always there.
# With CARD_SIZE the default is the thumbnail reduced to px x px, its own file under
# sprites/<folder>/ (the library's Thumb.png stays as it is for everyone else): the size a
# selection card draws it at on the reference screen, so it is decoded and held no larger.
# With TRACE_THUMBNAILS (and CARD_SIZE) the default is drawn from the page's line art instead, as
# a game that shows its picture as a lit trace draws it (tools/pictures glowthumb): the drawing
# centred and as large as fits, its lines light and softly lit on clear.
function(zorbel_picture_game)
  cmake_parse_arguments(G "TRACE_THUMBNAILS" "GAME;TAB_DIR;ATLAS;THUMBNAILS;PAGES;CARD_SIZE" "" ${ARGN})
  if(G_TRACE_THUMBNAILS AND NOT G_CARD_SIZE)
    message(FATAL_ERROR "zorbel_picture_game: TRACE_THUMBNAILS needs CARD_SIZE")
  endif()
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
      set(page ${set}_${n})
      list(APPEND pages ${page})
      if(G_CARD_SIZE)
        set(card ${ZORBEL_CONTENT_DIR}/sprites/${G_THUMBNAILS}/${page}.png)
        set(picture ${ZORBEL_CONTENT_DIR}/pictures/${page})
        if(G_TRACE_THUMBNAILS)
          set(tool glowthumb)
          set(from ${picture}/Line.png)
          set(size ${G_CARD_SIZE})
        else()
          set(tool pngrecode)
          set(from ${picture}/Thumb.png)
          set(size ${G_CARD_SIZE}x${G_CARD_SIZE})
        endif()
        add_custom_command(OUTPUT ${card}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORBEL_CONTENT_DIR}/sprites/${G_THUMBNAILS}
          COMMAND ${tool} --in ${from} --out ${card}.part.png --size ${size}
          COMMAND ${CMAKE_COMMAND} -E rename ${card}.part.png ${card}
          DEPENDS ${tool} ${from}
          COMMENT "Baking the card of ${page}"
          VERBATIM)
        zorbel_content_output(${card})
        zorbel_catalog_entry(ADDRESS Assets/Sprites/${G_THUMBNAILS}/${page}.png KIND Sprite
                             FILE sprites/${G_THUMBNAILS}/${page}.png LABELS Sprites)
      else()
        zorbel_catalog_entry(ADDRESS Assets/Sprites/${G_THUMBNAILS}/${page}.png KIND Sprite
                             FILE pictures/${page}/Thumb.png LABELS Sprites)
      endif()
    endforeach()
  endforeach()
  zorbel_bake_atlas(NAME ${G_ATLAS} OUTPUT_DIR atlases SPRITES ${tabs}
                    ADDRESS Assets/SpriteAtlas/${G_ATLAS}.spriteatlas)
  if(G_PAGES)
    set(${G_PAGES} ${pages} PARENT_SCOPE)
  endif()
endfunction()
