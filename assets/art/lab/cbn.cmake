# Color by number's content: the pictures of the sets whose game is "cbn" (pictures/sets.json),
#   a default        each picture's coloured thumbnail as the sprite "<CBN category>_<n>"
#                    (Assets/Sprites/CBNThumbnails/CBNAnimals_3.png), shown until the child saves one
#   a tab picture    "Thumbnail_<CBN category>" in Assets/SpriteAtlas/CBNTabs.spriteatlas
# and the game's own art under Assets/Sprites/CBN/:
#   PencilColor.png  a pencil's body and lead in white, tinted with its number's colour
#   Pencil.png       drawn over it: the wood, the cap and the outlines (same size, pivot centre)
#   NumberBadge.png  the 96 px round badge a number sits on: on a pencil, in the body's middle
#                    (the pencil is 140 x 340, the badge at 3/4 size 36 px below its centre), and
#                    on a part still to be coloured; the number is text, DejaVu Sans Bold, Ink
#                    #2E2457, half the badge high
#   CompleteStar.png the happy star of a finished picture, CompleteRays.png the white rays that turn
#                    behind it (tinted); the confetti is the effects' Confetti0..5.
include(${ZORBEL_ASSETS_DIR}/pictures/games.cmake)
zorbel_picture_game(GAME cbn TAB_DIR lab/cbn ATLAS CBNTabs THUMBNAILS CBNThumbnails)
foreach(_n PencilColor Pencil NumberBadge CompleteStar CompleteRays)
  zorbel_bake_art(SOURCE lab/cbn/${_n}.svg OUTPUT sprites/cbn/${_n}.png ADDRESS Assets/Sprites/CBN/${_n}.png)
endforeach()
