# "Walk About": the garden, its props and the ring at Zorbel's feet, as Assets/Sprites/Lab/WalkAbout/<Name>.png.
# Standing props pivot on their foot (the middle of their ground shadow); the bell on its hook.
set(_walk_pivots
  Lawn 0.5 0.5
  Tree 0.5 0.05
  Flower 0.5 0.05
  BellPost 0.5 0.048
  Bell 0.5 0.94
  MailboxClosed 0.5 0.048
  MailboxOpen 0.5 0.048
  WalkRing 0.5 0.5)
list(LENGTH _walk_pivots _walk_n)
math(EXPR _walk_last "${_walk_n} - 1")
foreach(_i RANGE 0 ${_walk_last} 3)
  math(EXPR _ix "${_i} + 1")
  math(EXPR _iy "${_i} + 2")
  list(GET _walk_pivots ${_i} _n)
  list(GET _walk_pivots ${_ix} _px)
  list(GET _walk_pivots ${_iy} _py)
  zorbel_bake_art(SOURCE lab/walkabout/${_n}.svg OUTPUT sprites/lab/walkabout/${_n}.png
                  ADDRESS Assets/Sprites/Lab/WalkAbout/${_n}.png PIVOT ${_px} ${_py})
endforeach()
