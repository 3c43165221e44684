# Music and sound effects, rendered by zsynth from the scores here (format: README.md).
file(GLOB _instruments CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/instruments/*.inst)

# Score file | the name the app asks for. The addresses keep ".mp3" although the files are OGG;
# the files avoid "&" so no shell or make rule ever trips over it.
set(_music
  "ZorbelColoringBgMusic|ZorbelColoringBgMusic"
  "Scene2_MainSelectionColorStickers|Scene2_MainSelectionColor&Stickers"
  "BGmusicBakeryStickers|BGmusicBakeryStickers"
  "Scene3_ColoringSelectionScreen|Scene3_ColoringSelectionScreen"
  "Scene4_ExploreSelectionScreen|Scene4_ExploreSelectionScreen"
  "Scene9_LearnToDrawSelection|Scene9_LearnToDrawSelection"
  "Scene10_NeonColoringSelection|Scene10_NeonColoringSelection"
  "Scene13_CBNSelectionScene|Scene13_CBNSelectionScene"
  "Scene14_DecorationSelectionScene|Scene14_DecorationSelectionScene"
  "Scene17_LabSelectionScreen|Scene17_LabSelectionScreen")
foreach(_m IN LISTS _music)
  string(REPLACE "|" ";" _pair "${_m}")
  list(GET _pair 0 _file)
  list(GET _pair 1 _name)
  zorbel_bake_sound(SOURCE ${CMAKE_CURRENT_LIST_DIR}/music/${_file}.score OUTPUT audio/${_file}.ogg
                    DEPENDS ${_instruments}
                    ADDRESS "Assets/Audio/${_name}.mp3" KIND AudioClip LABELS Audios)
endforeach()

# Effects are addressed by their file name.
file(GLOB _effects CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sfx/*.sfx)
foreach(_sfx ${_effects})
  get_filename_component(_name ${_sfx} NAME_WE)
  zorbel_bake_sound(SOURCE ${_sfx} OUTPUT audio/sfx/${_name}.wav DEPENDS ${_instruments}
                    ADDRESS "Assets/Audio/SFX/${_name}.wav" KIND AudioClip LABELS Audios)
endforeach()
