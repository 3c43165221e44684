# The UI kit, the mascot and the shell art. Each SVG is drawn at its size on the 2048 x 1536
# reference screen, so it bakes at 1:1. Sources borrow shared pieces from lib/kit.svg and
# mascot/zorbel.svg; svginline copies those in before rsvg-convert draws the file.
if(NOT TARGET picture_tools)
  add_subdirectory(${ZORBEL_ROOT}/tools/pictures ${CMAKE_BINARY_DIR}/tools/pictures)
endif()

set(_art_src ${CMAKE_CURRENT_LIST_DIR})
set(_art_work ${ZORBEL_BAKE_DIR}/art)
file(GLOB _art_shared CONFIGURE_DEPENDS ${_art_src}/lib/*.svg ${_art_src}/mascot/zorbel.svg)

# zorbel_bake_art(SOURCE rel.svg OUTPUT rel.png [IN_BAKE_DIR] [ADDRESS a] [PIVOT x y] [BORDER l b r t] [PPU n])
# OUTPUT is relative to the content folder, or to the bake folder with IN_BAKE_DIR (atlas pieces).
function(zorbel_bake_art)
  cmake_parse_arguments(A "IN_BAKE_DIR" "SOURCE;OUTPUT;ADDRESS;PPU" "PIVOT;BORDER" ${ARGN})
  set(src ${_art_src}/${A_SOURCE})
  string(REPLACE "/" "_" flat_name ${A_SOURCE})
  set(flat ${_art_work}/flat/${flat_name})
  if(A_IN_BAKE_DIR)
    set(out ${_art_work}/${A_OUTPUT})
  else()
    set(out ${ZORBEL_CONTENT_DIR}/${A_OUTPUT})
  endif()
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir} ${_art_work}/flat
    COMMAND svginline --in ${src} --out ${flat}
    COMMAND ${ZORBEL_RSVG_CONVERT} -o ${out}.part.png ${flat}
    COMMAND pngrecode --in ${out}.part.png --out ${out}.part.png
    COMMAND ${CMAKE_COMMAND} -E rename ${out}.part.png ${out}
    DEPENDS svginline pngrecode ${src} ${_art_shared}
    COMMENT "Baking ${A_OUTPUT}"
    VERBATIM)
  if(NOT A_IN_BAKE_DIR)
    zorbel_content_output(${out})
    if(NOT A_PIVOT)
      set(A_PIVOT 0.5 0.5)
    endif()
    if(NOT A_BORDER)
      set(A_BORDER 0 0 0 0)
    endif()
    if(NOT A_PPU)
      set(A_PPU 100)
    endif()
    zorbel_catalog_entry(ADDRESS "${A_ADDRESS}" KIND Sprite FILE "${A_OUTPUT}" LABELS Sprites
                         PIVOT ${A_PIVOT} PPU ${A_PPU} BORDER ${A_BORDER})
  endif()
endfunction()

# --- UI kit: Assets/Sprites/UI/<Name>.png -------------------------------------------------
# Pivots sit on the face of the button, above the lip and shadow that hang below it.
set(_round_buttons
  ButtonRoundSky ButtonRoundGrape ButtonRoundBerry ButtonRoundSunny ButtonRoundTangerine ButtonRoundLeaf
  ButtonRoundMint ButtonRoundCherry BackButton NextButton PrevButton CloseButton SettingsButton
  MusicOn MusicOff SoundOn SoundOff ParentLock ConsentButton SupportButton RateButton HomeButton OkButton
  UndoButton CameraButton DeleteButton HelpButton)
foreach(_n ${_round_buttons})
  zorbel_bake_art(SOURCE ui/${_n}.svg OUTPUT sprites/ui/${_n}.png ADDRESS Assets/Sprites/UI/${_n}.png
                  PIVOT 0.5 0.5625)
endforeach()
# Pills stretch sideways between their round ends.
foreach(_n ButtonPillSky ButtonPillBerry ButtonPillSunny ButtonPillLeaf ButtonPillGrape PrivacyButton TermsButton)
  zorbel_bake_art(SOURCE ui/${_n}.svg OUTPUT sprites/ui/${_n}.png ADDRESS Assets/Sprites/UI/${_n}.png
                  PIVOT 0.5 0.58 BORDER 110 0 110 0)
endforeach()
foreach(_n Key KeyPressed)
  zorbel_bake_art(SOURCE ui/${_n}.svg OUTPUT sprites/ui/${_n}.png ADDRESS Assets/Sprites/UI/${_n}.png
                  PIVOT 0.5 0.56)
endforeach()
foreach(_n ToggleOn ToggleOff InputSlot)
  zorbel_bake_art(SOURCE ui/${_n}.svg OUTPUT sprites/ui/${_n}.png ADDRESS Assets/Sprites/UI/${_n}.png)
endforeach()
# Nine-slice pieces: borders (left, bottom, right, top) cover the corners, outline and shadow.
zorbel_bake_art(SOURCE ui/Tab.svg OUTPUT sprites/ui/Tab.png ADDRESS Assets/Sprites/UI/Tab.png BORDER 70 24 70 60)
zorbel_bake_art(SOURCE ui/TabSelected.svg OUTPUT sprites/ui/TabSelected.png ADDRESS Assets/Sprites/UI/TabSelected.png
                BORDER 70 20 70 80)
zorbel_bake_art(SOURCE ui/Panel.svg OUTPUT sprites/ui/Panel.png ADDRESS Assets/Sprites/UI/Panel.png
                BORDER 100 120 100 100)
zorbel_bake_art(SOURCE ui/PopupFrame.svg OUTPUT sprites/ui/PopupFrame.png ADDRESS Assets/Sprites/UI/PopupFrame.png
                BORDER 140 170 140 140)
zorbel_bake_art(SOURCE ui/Ribbon.svg OUTPUT sprites/ui/Ribbon.png ADDRESS Assets/Sprites/UI/Ribbon.png
                BORDER 200 0 200 0)
zorbel_bake_art(SOURCE ui/BannerBackdrop.svg OUTPUT sprites/ui/BannerBackdrop.png
                ADDRESS Assets/Sprites/UI/BannerBackdrop.png BORDER 120 0 120 0)

# --- The mascot: Assets/Sprites/Mascot/Zorbel_<Pose>.png, pivot between the feet -----------
foreach(_pose Wave Cheer Paint Think)
  zorbel_bake_art(SOURCE mascot/Zorbel_${_pose}.svg OUTPUT sprites/mascot/Zorbel_${_pose}.png
                  ADDRESS Assets/Sprites/Mascot/Zorbel_${_pose}.png PIVOT 0.5 0.1)
endforeach()

# --- Shell art --------------------------------------------------------------------------
foreach(_n HomeBackground TitleLogo PlayButton HomeSettingsButton HomeConsentButton)
  zorbel_bake_art(SOURCE shell/${_n}.svg OUTPUT sprites/home/${_n}.png ADDRESS Assets/Sprites/Home/${_n}.png)
endforeach()
foreach(_n HubBackgroundMain HubBackgroundColoring)
  zorbel_bake_art(SOURCE shell/${_n}.svg OUTPUT sprites/hub/${_n}.png ADDRESS Assets/Sprites/Hub/${_n}.png)
endforeach()
foreach(_n TransitionLeft TransitionRight TransitionBadge)
  zorbel_bake_art(SOURCE shell/${_n}.svg OUTPUT sprites/transition/${_n}.png
                  ADDRESS Assets/Sprites/Transition/${_n}.png)
endforeach()
foreach(_n ParentalGatePanel SettingsPanel)
  zorbel_bake_art(SOURCE shell/${_n}.svg OUTPUT sprites/popup/${_n}.png ADDRESS Assets/Sprites/Popup/${_n}.png)
endforeach()

# Icon sets go into atlases: the hub cards and the idle decorations.
set(_hub_cards ColoringStickers Coloring Stickers ColorByNumber Decoration GlowDrawing LearnToDraw LabGames WorkBook)
set(_hub_pngs "")
foreach(_n ${_hub_cards})
  zorbel_bake_art(SOURCE shell/Hub${_n}.svg OUTPUT atlas/HubIcons/${_n}.png IN_BAKE_DIR)
  list(APPEND _hub_pngs ${_art_work}/atlas/HubIcons/${_n}.png)
endforeach()
zorbel_bake_atlas(NAME HubIcons OUTPUT_DIR atlases SPRITES ${_hub_pngs}
                  ADDRESS Assets/SpriteAtlas/HubIcons.spriteatlas)

file(GLOB _decor CONFIGURE_DEPENDS ${_art_src}/shell/decor/*.svg)
set(_decor_pngs "")
foreach(_svg ${_decor})
  get_filename_component(_n ${_svg} NAME_WE)
  zorbel_bake_art(SOURCE shell/decor/${_n}.svg OUTPUT atlas/Decorations/${_n}.png IN_BAKE_DIR)
  list(APPEND _decor_pngs ${_art_work}/atlas/Decorations/${_n}.png)
endforeach()
zorbel_bake_atlas(NAME Decorations OUTPUT_DIR atlases SPRITES ${_decor_pngs}
                  ADDRESS Assets/SpriteAtlas/Decorations.spriteatlas)

include(${_art_src}/paint/bake.cmake)

include(${_art_src}/icon/bake.cmake)

# The lab games' own art: one rules file per game under lab/.
file(GLOB _lab_art_rules CONFIGURE_DEPENDS ${_art_src}/lab/*.cmake)
foreach(_rules ${_lab_art_rules})
  include(${_rules})
endforeach()

# Just the art, for working on it: cmake --build <dir> --target content_art
get_property(_art_outputs GLOBAL PROPERTY ZORBEL_CONTENT_FILES)
list(FILTER _art_outputs INCLUDE REGEX "/(sprites|atlases)/")
add_custom_target(content_art DEPENDS ${_art_outputs})
