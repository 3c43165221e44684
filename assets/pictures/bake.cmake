# Picture pages: the hand-drawn pages in pages/ and the pages composed from motifs/ by sets.json.
# Every page bakes to content/pictures/<Name>/ (Line.png, Color.png, Thumb.png, Parts.json,
# parts/<Part>.png and parts/<Part>_Line.png) and is region-checked; a page that fails the check
# fails the build, and its catalog entries only reach the catalog once it passes.
#
#   ZORBEL_PICTURE_SETS  which composed sets to bake: "all" (default), "none", or a list of names.
if(NOT TARGET picture_tools)
  add_subdirectory(${ZORBEL_ROOT}/tools/pictures ${CMAKE_BINARY_DIR}/tools/pictures)
endif()

set(ZORBEL_PICTURE_SETS "all" CACHE STRING "Composed picture sets to bake: all, none, or a list of set names")
set(_pictures_src ${CMAKE_CURRENT_LIST_DIR})
set(_pictures_work ${ZORBEL_BAKE_DIR}/pictures)
file(MAKE_DIRECTORY ${_pictures_work}/scratch ${_pictures_work}/composed)

function(zorbel_bake_picture name svg)
  set(dir ${ZORBEL_CONTENT_DIR}/pictures/${name})
  set(stem ${_pictures_work}/${name})
  set(outs ${dir}/Line.png ${dir}/Color.png ${dir}/Thumb.png ${dir}/Parts.json)
  add_custom_command(OUTPUT ${outs} ${stem}.pending.json
    COMMAND picturebake --source ${svg} --name ${name} --out ${dir} --file-dir pictures/${name}
            --work ${_pictures_work}/scratch --manifest ${stem}.pending.json
    DEPENDS picturebake ${svg}
    COMMENT "Baking picture ${name}"
    VERBATIM)
  # The check reads the ID map picturebake left in the scratch folder.
  add_custom_command(OUTPUT ${stem}.manifest.json
    COMMAND regioncheck --line ${dir}/Line.png --source ${svg}
            --idmap ${_pictures_work}/scratch/${name}.idmap.png --report ${stem}.regions.json
    COMMAND ${CMAKE_COMMAND} -E copy ${stem}.pending.json ${stem}.manifest.json
    DEPENDS regioncheck ${stem}.pending.json ${dir}/Line.png
    COMMENT "Checking the regions of ${name}"
    VERBATIM)
  zorbel_content_output(${outs})
  zorbel_catalog_manifest(${stem}.manifest.json)
endfunction()

# Hand-drawn pages: the file name is the picture name.
file(GLOB _pages CONFIGURE_DEPENDS ${_pictures_src}/pages/*.svg)
foreach(_page ${_pages})
  get_filename_component(_name ${_page} NAME_WE)
  zorbel_bake_picture(${_name} ${_page})
endforeach()

# Composed pages: one compose step per set writes its pages; each then bakes like any page.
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
    if(NOT ZORBEL_PICTURE_SETS STREQUAL "all" AND NOT _set IN_LIST ZORBEL_PICTURE_SETS)
      continue()
    endif()
    set(_svgs "")
    foreach(_n RANGE 1 ${_count})
      list(APPEND _svgs ${_pictures_work}/composed/${_set}_${_n}.svg)
    endforeach()
    add_custom_command(OUTPUT ${_pictures_work}/composed/${_set}.stamp ${_svgs}
      COMMAND compose --motifs ${_pictures_src}/motifs --sets ${_sets_file} --set ${_set}
              --out ${_pictures_work}/composed --stamp ${_pictures_work}/composed/${_set}.stamp
      DEPENDS compose ${_sets_file} ${_motifs}
      COMMENT "Composing the ${_set} pages"
      VERBATIM)
    foreach(_n RANGE 1 ${_count})
      zorbel_bake_picture(${_set}_${_n} ${_pictures_work}/composed/${_set}_${_n}.svg)
    endforeach()
  endforeach()
endif()

# Just the pictures, for working on them: cmake --build <dir> --target content_pictures
get_property(_picture_outputs GLOBAL PROPERTY ZORBEL_CONTENT_FILES)
list(FILTER _picture_outputs INCLUDE REGEX "/pictures/")
get_property(_picture_manifests GLOBAL PROPERTY ZORBEL_CATALOG_MANIFESTS)
list(FILTER _picture_manifests INCLUDE REGEX "/pictures/")
add_custom_target(content_pictures DEPENDS ${_picture_outputs} ${_picture_manifests})
