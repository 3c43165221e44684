# Warnings for our own targets only; system headers stay quiet.
function(zorbel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# An engine module: a static library over the .cpp files in its folder.
function(zorbel_module name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    # A module whose sources are still to come builds as an empty library.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp "")
    set(_src ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${ZORBEL_ROOT})
  zorbel_warnings(${name})
endfunction()

# The baked content the tests play: this build's own, or, in a build that bakes none
# (ZORBEL_CONTENT=OFF), the folder ZORBEL_CONTENT_DIR named when it was configured.
if(NOT ZORBEL_CONTENT AND DEFINED ENV{ZORBEL_CONTENT_DIR})
  set(_zorbel_test_content $ENV{ZORBEL_CONTENT_DIR})
else()
  set(_zorbel_test_content ${CMAKE_BINARY_DIR}/content)
endif()
set(ZORBEL_TEST_CONTENT_DIR ${_zorbel_test_content} CACHE PATH "The content folder the tests read")

# A test binary over the .cpp files in a test folder, registered with CTest.
function(zorbel_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${ZORBEL_ROOT})
  zorbel_warnings(${name})
  # Tests run through env(1) with the environment they need: headless SDL, the baked content
  # and the sanitizer suppressions (a list-valued ENVIRONMENT property does not survive test
  # discovery whole).
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ZORBEL_CONTENT_DIR=${ZORBEL_TEST_CONTENT_DIR};LSAN_OPTIONS=suppressions=${ZORBEL_ROOT}/.ci/lsan.supp")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
