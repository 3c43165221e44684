# Pictures: the coloring items drawn in items/<Category>/, the hand-drawn pages in pages/, and the
# pages composed from motifs/ by sets.json for every <Category>_<n> no item is drawn for yet.
# Every picture bakes to content/pictures/<Name>/ in its stored form (Picture.json, Line.png,
# Regions.png, Shine.png when it has highlights, Thumb.png) and is checked on the way: a picture
# that breaks a rule fails the build, and its catalog entries only reach the catalog once it
# passes. Then the library check holds all of them together to the library's rules.
#
#   ZORBEL_PICTURE_SETS  which categories to bake: "all" (default), "none" (hand-drawn pages
#                        only), or a list of names.
if(NOT TARGET picture_tools)
  add_subdirectory(${ZORBEL_ROOT}/tools/pictures ${CMAKE_BINARY_DIR}/tools/pictures)
endif()

set(ZORBEL_PICTURE_SETS "all" CACHE STRING "Picture categories to bake: all, none, or a list of names")
set(_pictures_src ${CMAKE_CURRENT_LIST_DIR})
set(_pictures_work ${ZORBEL_BAKE_DIR}/pictures)
file(MAKE_DIRECTORY ${_pictures_work}/scratch ${_pictures_work}/composed)
set(_picture_checks "")
set(_traced_sets "")   # the glow sets: traced, not filled (librarycheck --traced)

# zorbel_bake_picture(Name source.svg [ITEM] [SQUARE])
# SQUARE: a square thumbnail, as the selection screens show every <Category>_<n>.
function(zorbel_bake_picture name svg)
  cmake_parse_arguments(P "ITEM;SQUARE" "" "" ${ARGN})
  set(dir ${ZORBEL_CONTENT_DIR}/pictures/${name})
  set(stem ${_pictures_work}/${name})
  set(outs ${dir}/Picture.json ${dir}/Line.png ${dir}/Regions.png ${dir}/Thumb.png)
  set(item "")
  if(P_ITEM)
    set(item --item)
  endif()
  if(P_ITEM OR P_SQUARE)
    list(APPEND item --thumb 512x512)
  endif()
  add_custom_command(OUTPUT ${outs} ${stem}.manifest.json ${stem}.check.json
    COMMAND picturebake ${item} --source ${svg} --name ${name} --out ${dir} --file-dir pictures/${name}
            --work ${_pictures_work}/scratch --manifest ${stem}.manifest.json --report ${stem}.regions.json
            --check ${stem}.check.json
    DEPENDS picturebake ${svg}
    COMMENT "Baking picture ${name}"
    VERBATIM)
  zorbel_content_output(${outs})
  zorbel_catalog_manifest(${stem}.manifest.json)
  set(_picture_checks ${_picture_checks} ${stem}.check.json PARENT_SCOPE)
endfunction()

function(_zorbel_picture_wanted category out)
  if(ZORBEL_PICTURE_SETS STREQUAL "all" OR category IN_LIST ZORBEL_PICTURE_SETS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Hand-drawn pages: the file name is the picture name.
file(GLOB _pages CONFIGURE_DEPENDS ${_pictures_src}/pages/*.svg)
foreach(_page ${_pages})
  get_filename_component(_name ${_page} NAME_WE)
  zorbel_bake_picture(${_name} ${_page})
endforeach()

# Drawn items: items/<Category>/<Category>_<n>.svg.
set(_drawn "")
if(NOT ZORBEL_PICTURE_SETS STREQUAL "none")
  file(GLOB _items CONFIGURE_DEPENDS ${_pictures_src}/items/*/*.svg)
  foreach(_item ${_items})
    get_filename_component(_name ${_item} NAME_WE)
    get_filename_component(_folder ${_item} DIRECTORY)
    get_filename_component(_category ${_folder} NAME)
    if(NOT _name MATCHES "^${_category}_[1-9][0-9]*$")
      message(FATAL_ERROR "${_item}: an item of ${_category} is named ${_category}_<n>.svg")
    endif()
    _zorbel_picture_wanted(${_category} _wanted)
    if(_wanted)
      zorbel_bake_picture(${_name} ${_item} ITEM)
      list(APPEND _drawn ${_name})
    endif()
  endforeach()
endif()

# Composed pages: one compose step per set writes its pages; those no item is drawn for yet bake
# like any page, so every <Category>_<n> of the set's count is there.
file(GLOB _motifs CONFIGURE_DEPENDS ${_pictures_src}/motifs/*.svg)
set(_sets_file ${_pictures_src}/sets.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_sets_file})
file(READ ${_sets_file} _sets_json)
string(JSON _set_count LENGTH "${_sets_json}" sets)
if(_set_count GREATER 0 AND NOT ZORBEL_PICTURE_SETS STREQUAL "none")
  math(EXPR _last "${_set_count} - 1")
  foreach(_i RANGE ${_last})
    string(JSON _set GET "${_sets_json}" sets ${_i} name)
    string(JSON _count GET "${_sets_json}" sets ${_i} count)
    string(JSON _game ERROR_VARIABLE _no_game GET "${_sets_json}" sets ${_i} game)
    if(_game STREQUAL "glow")
      list(APPEND _traced_sets ${_set})
    endif()
    _zorbel_picture_wanted(${_set} _wanted)
    if(NOT _wanted)
      continue()
    endif()
    set(_svgs "")
    set(_fallbacks "")
    foreach(_n RANGE 1 ${_count})
      list(APPEND _svgs ${_pictures_work}/composed/${_set}_${_n}.svg)
      if(NOT "${_set}_${_n}" IN_LIST _drawn)
        list(APPEND _fallbacks ${_n})
      endif()
    endforeach()
    if(NOT _fallbacks)
      continue()
    endif()
    add_custom_command(OUTPUT ${_pictures_work}/composed/${_set}.stamp ${_svgs}
      COMMAND compose --motifs ${_pictures_src}/motifs --sets ${_sets_file} --set ${_set}
              --out ${_pictures_work}/composed --stamp ${_pictures_work}/composed/${_set}.stamp
      DEPENDS compose ${_sets_file} ${_motifs}
      COMMENT "Composing the ${_set} pages"
      VERBATIM)
    foreach(_n ${_fallbacks})
      zorbel_bake_picture(${_set}_${_n} ${_pictures_work}/composed/${_set}_${_n}.svg SQUARE)
    endforeach()
  endforeach()
endif()

# The library as a whole: copies and near-copies, subject use, region counts. Fast: it reads the
# small check files each bake wrote, not the pictures.
list(JOIN _picture_checks "\n" _check_list)
list(JOIN _traced_sets "," _traced)
file(GENERATE OUTPUT ${_pictures_work}/library.list CONTENT "${_check_list}\n")
add_custom_command(OUTPUT ${_pictures_work}/library.stamp
  COMMAND librarycheck --list ${_pictures_work}/library.list --report ${_pictures_work}/library.json
          --traced "${_traced}"
          --stamp ${_pictures_work}/library.stamp
  DEPENDS librarycheck ${_picture_checks} ${_pictures_work}/library.list
  COMMENT "Checking the picture library"
  VERBATIM)
zorbel_content_output(${_pictures_work}/library.stamp)

# Just the pictures, for working on them: cmake --build <dir> --target content_pictures
get_property(_picture_outputs GLOBAL PROPERTY ZORBEL_CONTENT_FILES)
list(FILTER _picture_outputs INCLUDE REGEX "/pictures/")
get_property(_picture_manifests GLOBAL PROPERTY ZORBEL_CATALOG_MANIFESTS)
list(FILTER _picture_manifests INCLUDE REGEX "/pictures/")
add_custom_target(content_pictures DEPENDS ${_picture_outputs} ${_picture_manifests})

# The parallax pages: every layer saves to a file of its own (its picture and UniqueId), so a page
# whose layers would share one is refused here rather than found by a child whose colors vanish.
if(NOT TARGET parallaxcheck)
  add_subdirectory(${ZORBEL_ROOT}/tools/parallax ${CMAKE_BINARY_DIR}/tools/parallax)
endif()
add_custom_command(OUTPUT ${ZORBEL_BAKE_DIR}/parallax.stamp
  COMMAND parallaxcheck --stamp ${ZORBEL_BAKE_DIR}/parallax.stamp
  DEPENDS parallaxcheck ${ZORBEL_ROOT}/content/scenes/ParallaxPages.h
  COMMENT "Checking that every parallax layer has a save file of its own"
  VERBATIM)
zorbel_content_output(${ZORBEL_BAKE_DIR}/parallax.stamp)
add_custom_target(content_parallax DEPENDS ${ZORBEL_BAKE_DIR}/parallax.stamp)
