# The app's icon: the desktop's hicolor sizes and the scalable SVG go to ${ZORBEL_DESKTOP_DIR}
# for the install step (they are not content), and one size goes to the content folder for the
# window, which the program sets itself.
set(ZORBEL_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop CACHE INTERNAL "The baked desktop files")
set(ZORBEL_ICON_SIZES 16 24 32 48 64 128 256 512 CACHE INTERNAL "The icon sizes the desktop gets")
set(_icon_src ${CMAKE_CURRENT_LIST_DIR}/AppIcon.svg)
set(_icon_svg ${ZORBEL_DESKTOP_DIR}/icons/hicolor/scalable/apps/${ZORBEL_APP_ID}.svg)
get_filename_component(_icon_svg_dir ${_icon_svg} DIRECTORY)
add_custom_command(OUTPUT ${_icon_svg}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_icon_svg_dir}
  COMMAND svginline --in ${_icon_src} --out ${_icon_svg}
  DEPENDS svginline ${_icon_src} ${_art_shared}
  COMMENT "Baking the app icon"
  VERBATIM)
zorbel_content_output(${_icon_svg})

# rsvg-convert <size> <output>: one PNG of the flattened icon.
function(_zorbel_bake_icon size out)
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${ZORBEL_RSVG_CONVERT} -w ${size} -h ${size} -o ${out}.part.png ${_icon_svg}
    COMMAND ${CMAKE_COMMAND} -E rename ${out}.part.png ${out}
    DEPENDS ${_icon_svg}
    COMMENT "Baking the ${size} px app icon"
    VERBATIM)
  zorbel_content_output(${out})
endfunction()

foreach(_size ${ZORBEL_ICON_SIZES})
  _zorbel_bake_icon(${_size} ${ZORBEL_DESKTOP_DIR}/icons/hicolor/${_size}x${_size}/apps/${ZORBEL_APP_ID}.png)
endforeach()
# Window managers show it from title-bar size up to the task switcher's.
_zorbel_bake_icon(128 ${ZORBEL_CONTENT_DIR}/icons/AppIcon.png)
