# `cmake --install <build> --prefix P` lays the app out as an installed Linux program:
#   P/bin/zorbel-coloring
#   P/share/zorbel-coloring/content/...                the baked content
#   P/share/applications/<app id>.desktop              the menu entry
#   P/share/icons/hicolor/<N>x<N>/apps/<app id>.png    and scalable/apps/<app id>.svg
#   P/share/metainfo/<app id>.metainfo.xml             what software centres show
# The folders are spelled out, not taken from GNUInstallDirs: the program finds its content at
# <its folder>/../share/zorbel-coloring/content (engine/storage/Paths.h), so bin and share must
# stay side by side whatever the platform's defaults say.
set(_desktop_src ${CMAKE_CURRENT_LIST_DIR}/../desktop)

if(TARGET zorbel-coloring)
  install(TARGETS zorbel-coloring RUNTIME DESTINATION bin)
endif()
install(FILES ${_desktop_src}/${ZORBEL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_desktop_src}/${ZORBEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)

if(ZORBEL_CONTENT)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION share/zorbel-coloring/content
          PATTERN "*.part.*" EXCLUDE)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION share/icons)
else()
  install(CODE "message(WARNING \"This build bakes no content (ZORBEL_CONTENT=OFF): the program, its \"
                                \"menu entry and metainfo are installed without the content and icons they need.\")")
endif()
