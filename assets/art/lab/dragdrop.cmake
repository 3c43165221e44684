# "Drag and Drop": the picnic's fruit, baskets, blanket, tray and ladybug sticker,
# Assets/Sprites/Lab/DragDrop/<Name>.png.
foreach(_n Apple Strawberry Banana Lemon Pear Grapes BasketBack BasketRed BasketYellow BasketGreen Blanket Tray Ladybug)
  zorbel_bake_art(SOURCE lab/dragdrop/${_n}.svg OUTPUT sprites/lab/dragdrop/${_n}.png
                  ADDRESS Assets/Sprites/Lab/DragDrop/${_n}.png)
endforeach()
