# The character coloring screen's content: every page of every coloring category of the picture
# library (the sets of pictures/sets.json that name no other game) as
#   a template       templates/coloring/<Category>_<n>.prefab, naming the builder key
#                    "<Category>_<n>.prefab" (content/templates/coloring/ColoringPages)
#   a default        the baked picture's coloured thumbnail, listed again as the sprite
#                    "<Category>_<n>" for the selection screens (no second copy of the file)
# and one tab picture per category, "Thumbnail_<Category>", packed into the ColoringTabs atlas.
include(${ZORBEL_ASSETS_DIR}/pictures/games.cmake)
zorbel_picture_game(GAME coloring TAB_DIR lab/coloring ATLAS ColoringTabs THUMBNAILS ColoringThumbnails
                    PAGES _coloring_pages)
foreach(_page ${_coloring_pages})
  file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/coloring/${_page}.prefab CONTENT "${_page}.prefab\n")
  zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/coloring/${_page}.prefab)
  zorbel_catalog_entry(ADDRESS Assets/Prefabs/Coloring/${_page}.prefab KIND Template
                       FILE templates/coloring/${_page}.prefab LABELS GamePrefabs)
endforeach()
