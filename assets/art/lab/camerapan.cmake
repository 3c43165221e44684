# "Camera Pan": the valley the cameras look around, and its buttons. The valley is drawn at 1:1 on
# the reference screen's pixels, so at 100 pixels a unit it is 36 x 24 units.
zorbel_bake_art(SOURCE lab/camerapan/World.svg OUTPUT sprites/lab/camerapan/World.png
                ADDRESS Assets/Sprites/Lab/CameraPan/World.png)
foreach(_n ZoomIn ZoomOut ModeDrag ModeOrbit)
  zorbel_bake_art(SOURCE lab/camerapan/${_n}.svg OUTPUT sprites/lab/camerapan/${_n}.png
                  ADDRESS Assets/Sprites/Lab/CameraPan/${_n}.png PIVOT 0.5 0.5625)
endforeach()
