# Fuzz builds: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer. Every
# library gets the coverage hooks; only the targets in tests/fuzz link the fuzzer's own main.
option(ZORBEL_FUZZ "Build the fuzz targets of tests/fuzz with libFuzzer (clang only)" OFF)
if(ZORBEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZORBEL_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # clang 14 cannot emit the function-type check's prologue data beside the coverage
  # counters of inline functions ("cannot represent a difference across sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(ZORBEL_SANITIZED=1)
endif()
