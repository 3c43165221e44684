# The character coloring screen's content: every page of every coloring category of the picture
# library (the sets of pictures/sets.json that name no other game) as
#   a template       templates/coloring/<Category>_<n>.prefab, naming the builder key
#                    "<Category>_<n>.prefab" (content/templates/coloring/ColoringPages)
#   a default        the baked picture's coloured thumbnail reduced to the page card's picture,
#                    sprites/coloring/<Category>_<n>.png, the sprite "<Category>_<n>" for the
#                    selection screens (the library's Thumb.png stays as it is for everyone else)
# and one tab picture per category, "Thumbnail_<Category>", packed into the ColoringTabs atlas.
# The card's picture is 440 x 440 on the 2048 x 1536 reference screen
# (content/scenes/ColoringSelectionScene.cpp), the largest it is drawn: 309 px at 1920 x 1080. The
# sprite loader reduces art baked for the reference to the window's scale, so a default baked at
# this size is drawn 1:1 at any window size, and decodes in 3/4 of the time of the 512 x 512 one.
include(${ZORBEL_ASSETS_DIR}/pictures/games.cmake)
zorbel_picture_game(GAME coloring TAB_DIR lab/coloring ATLAS ColoringTabs THUMBNAILS ColoringThumbnails
                    PAGES _coloring_pages CARD_SIZE 440)
foreach(_page ${_coloring_pages})
  file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/coloring/${_page}.prefab CONTENT "${_page}.prefab\n")
  zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/coloring/${_page}.prefab)
  zorbel_catalog_entry(ADDRESS Assets/Prefabs/Coloring/${_page}.prefab KIND Template
                       FILE templates/coloring/${_page}.prefab LABELS GamePrefabs)
endforeach()
