# The content tools, added once whichever of assets/ and tests/tools/ asks first.
include_guard(GLOBAL)
add_subdirectory(${ZORBEL_ROOT}/tools/synth ${CMAKE_BINARY_DIR}/tools/synth)
add_subdirectory(${ZORBEL_ROOT}/tools/bake ${CMAKE_BINARY_DIR}/tools/bake)
add_subdirectory(${ZORBEL_ROOT}/tools/video ${CMAKE_BINARY_DIR}/tools/video)
