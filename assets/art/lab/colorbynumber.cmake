# The color-by-number game's pictures: picture n (1..5) of every color-by-number set of the
# library ("CBNAnimals_3", sets.json) as a template
#   templates/color_by_number/<set without CBN><n>.prefab ("Animals3.prefab")
# naming its builder (content/templates/color_by_number/CBNTemplates). Their defaults and tab
# pictures are listed with the sets themselves (cbn.cmake).
foreach(_cbn CBNAnimals CBNBabyDragon CBNFood CBNHouses CBNInstruments CBNNature CBNLandscapes CBNToy
             CBNZorbelFaces CBNPrincess)
  string(REPLACE "CBN" "" _short ${_cbn})
  foreach(_n RANGE 1 5)
    set(_key ${_short}${_n}.prefab)
    file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/color_by_number/${_key} CONTENT "${_key}\n")
    zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/color_by_number/${_key})
    zorbel_catalog_entry(ADDRESS Assets/Prefabs/ColorByNumber/${_key} KIND Template
                         FILE templates/color_by_number/${_key} LABELS GamePrefabs)
  endforeach()
endforeach()
