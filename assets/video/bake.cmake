# The splash video: zsplash writes each frame as SVG, rsvg-convert draws it (one job per frame,
# so the frames render side by side), ffmpeg encodes them with the jingle into H.264 / AAC.
set(_splash_work ${ZORBEL_BAKE_DIR}/splash)
set(_splash_fps 30)
set(_splash_seconds 3)
# Made at the reference screen size, so it is shown 1:1 and never scaled up.
set(_splash_size 2048x1536)
math(EXPR _splash_frames "${_splash_fps} * ${_splash_seconds}")
find_file(ZORBEL_SPLASH_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)

# The mascot: the art set's waving pose once it is there (flattened by its svginline, since the
# poses borrow pieces from zorbel.svg), else our own stand-in. The pose canvas has room around
# the character, so it is drawn larger and its feet sit a little above the canvas bottom.
set(_art_pose ${ZORBEL_ASSETS_DIR}/art/mascot/Zorbel_Wave.svg)
if(EXISTS ${_art_pose} AND TARGET svginline)
  set(_mascot ${_splash_work}/mascot.svg)
  file(GLOB _mascot_parts CONFIGURE_DEPENDS ${ZORBEL_ASSETS_DIR}/art/mascot/*.svg ${ZORBEL_ASSETS_DIR}/art/lib/*.svg)
  add_custom_command(OUTPUT ${_mascot}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_splash_work}
    COMMAND svginline --in ${_art_pose} --out ${_mascot}
    DEPENDS svginline ${_mascot_parts}
    COMMENT "Flattening the splash mascot"
    VERBATIM)
  set(_mascot_fit --mascot-height 470 --mascot-feet 0.94)
else()
  set(_mascot ${CMAKE_CURRENT_LIST_DIR}/Zorbel.svg)
  set(_mascot_fit --mascot-height 330 --mascot-feet 1.0)
endif()

set(_frames "")
math(EXPR _last "${_splash_frames} - 1")
foreach(_i RANGE ${_last})
  string(LENGTH "${_i}" _len)
  set(_n "${_i}")
  while(_len LESS 3)
    set(_n "0${_n}")
    math(EXPR _len "${_len} + 1")
  endwhile()
  set(_svg ${_splash_work}/frames/frame_${_n}.svg)
  set(_png ${_splash_work}/frames/frame_${_n}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_splash_work}/frames
    COMMAND zsplash --mascot ${_mascot} ${_mascot_fit} --font ${ZORBEL_SPLASH_FONT} --frame ${_i} --out ${_svg}
            --fps ${_splash_fps} --seconds ${_splash_seconds} --size ${_splash_size}
    COMMAND ${ZORBEL_RSVG_CONVERT} -o ${_png} ${_svg}
    DEPENDS zsplash ${_mascot}
    COMMENT "Drawing splash frame ${_i}"
    VERBATIM)
  list(APPEND _frames ${_png})
endforeach()

set(_jingle ${_splash_work}/SplashJingle.wav)
add_custom_command(OUTPUT ${_jingle}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_splash_work}
  COMMAND zsynth ${CMAKE_CURRENT_LIST_DIR}/SplashJingle.sfx -o ${_jingle}
  DEPENDS zsynth ${CMAKE_CURRENT_LIST_DIR}/SplashJingle.sfx ${ZORBEL_ASSETS_DIR}/audio/instruments/family.inst
  COMMENT "Rendering the splash jingle"
  VERBATIM)

set(_splash ${ZORBEL_CONTENT_DIR}/video/Splash.mp4)
add_custom_command(OUTPUT ${_splash}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORBEL_CONTENT_DIR}/video
  COMMAND ${ZORBEL_FFMPEG} -y -loglevel error -framerate ${_splash_fps} -i ${_splash_work}/frames/frame_%03d.png
          -i ${_jingle} -map 0:v -map 1:a -t ${_splash_seconds}
          -c:v libx264 -preset slow -crf 23 -pix_fmt yuv420p -profile:v main -threads 2
          -af afade=t=out:st=2.7:d=0.3 -c:a aac -b:a 96k -ar 48000
          -movflags +faststart -f mp4 ${_splash}.part
  COMMAND ${CMAKE_COMMAND} -E rename ${_splash}.part ${_splash}
  DEPENDS ${_frames} ${_jingle}
  COMMENT "Encoding the splash video"
  VERBATIM)
# Shipped once: the splash scene plays it from video/ by its path.
zorbel_content_output(${_splash})
zorbel_catalog_entry(ADDRESS "Assets/Video/Splash.mp4" KIND Video FILE "video/Splash.mp4")
