# "Level Editor": a garden plot seen from above. Assets/Sprites/LevelEditor/<Name>.png
set(_le leveleditor)
# Round buttons: the pivot sits on the face, above the lip and shadow.
foreach(_n ButtonPlant ButtonShuffle ButtonGrow ButtonShrink)
  zorbel_bake_art(SOURCE lab/${_le}/${_n}.svg OUTPUT sprites/${_le}/${_n}.png
                  ADDRESS Assets/Sprites/LevelEditor/${_n}.png PIVOT 0.5 0.5625)
endforeach()
# What grows in the plot: the pivot is the middle of the thing, above its shadow.
foreach(_n FlowerBerry FlowerSky Tree Mushroom Rock)
  zorbel_bake_art(SOURCE lab/${_le}/${_n}.svg OUTPUT sprites/${_le}/${_n}.png
                  ADDRESS Assets/Sprites/LevelEditor/${_n}.png PIVOT 0.5 0.53)
endforeach()
# A fence is rails, each with its post at the right end (the pivot), and one post to close it.
zorbel_bake_art(SOURCE lab/${_le}/FenceRail.svg OUTPUT sprites/${_le}/FenceRail.png
                ADDRESS Assets/Sprites/LevelEditor/FenceRail.png PIVOT 0.8833 0.55)
zorbel_bake_art(SOURCE lab/${_le}/FencePost.svg OUTPUT sprites/${_le}/FencePost.png
                ADDRESS Assets/Sprites/LevelEditor/FencePost.png PIVOT 0.5 0.55)
foreach(_n SoilBed CellHighlight GridDot Lawn)
  zorbel_bake_art(SOURCE lab/${_le}/${_n}.svg OUTPUT sprites/${_le}/${_n}.png
                  ADDRESS Assets/Sprites/LevelEditor/${_n}.png)
endforeach()
