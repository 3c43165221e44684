# The color-by-number game's pictures: for picture n (1..5) of every color-by-number category
#   a template   templates/color_by_number/<Category without CBN><n>.prefab ("Animals3.prefab"),
#                naming its builder (content/templates/color_by_number/CBNTemplates)
#   a default    the picture coloured in, the sprite "<CBN category>_<n>" ("CBNAnimals_3"), shown by
#                the selection screen before the child has finished one of its own
# Each picture is drawn from a library picture; the sources below stand in until the library has
# color-by-number sets of its own, and must agree with CBNTemplates' table.
set(_cbn_sources
  CBNAnimals=Animals:0 CBNBabyDragon=BabyZorbel:0 CBNFood=Foods:0 CBNHouses=Fun:0
  CBNInstruments=Fun:5 CBNNature=Nature:0 CBNLandscapes=Nature:5 CBNToy=Zuzaviv:0
  CBNZorbelFaces=GlitterZorbel:0 CBNPrincess=Princess:0)
foreach(_entry ${_cbn_sources})
  string(REPLACE "=" ";" _pair ${_entry})
  list(GET _pair 0 _cbn)
  list(GET _pair 1 _from)
  string(REPLACE ":" ";" _from ${_from})
  list(GET _from 0 _set)
  list(GET _from 1 _offset)
  string(REPLACE "CBN" "" _short ${_cbn})
  foreach(_n RANGE 1 5)
    math(EXPR _source_n "${_n} + ${_offset}")
    set(_key ${_short}${_n}.prefab)
    file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/color_by_number/${_key} CONTENT "${_key}\n")
    zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/color_by_number/${_key})
    zorbel_catalog_entry(ADDRESS Assets/Prefabs/ColorByNumber/${_key} KIND Template
                         FILE templates/color_by_number/${_key} LABELS GamePrefabs)
    zorbel_catalog_entry(ADDRESS Assets/Sprites/CBNThumbnails/${_cbn}_${_n}.png KIND Sprite
                         FILE pictures/${_set}_${_source_n}/Thumb.png LABELS Sprites)
  endforeach()
endforeach()
