# The copy-and-color lab game's activities: one template per activity,
#   templates/copycolor/CopyColor<i>.prefab naming the builder key "CopyColor<i>.prefab"
#   (content/templates/copy_color/CopyColorActivities), made of library pictures baked by the
# coloring pages' sets.
foreach(_i RANGE 3)
  set(_key CopyColor${_i}.prefab)
  file(GENERATE OUTPUT ${ZORBEL_CONTENT_DIR}/templates/copycolor/${_key} CONTENT "${_key}\n")
  zorbel_content_output(${ZORBEL_CONTENT_DIR}/templates/copycolor/${_key})
  zorbel_catalog_entry(ADDRESS Assets/Prefabs/CopyColor/${_key} KIND Template
                       FILE templates/copycolor/${_key} LABELS GamePrefabs)
endforeach()
