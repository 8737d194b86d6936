# Fuzzing with libFuzzer: with RK_BUILD_FUZZ=ON (clang only) every library is
# built with the fuzzer's coverage and with ASan/UBSan, and the fuzz targets in
# fuzz/ become libFuzzer programs. Without it, the same targets are plain
# programs that replay their seed corpus and reproducers once (see fuzz/).
option(RK_BUILD_FUZZ "Build the fuzz targets as libFuzzer programs (needs clang)" OFF)
if(RK_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RK_BUILD_FUZZ needs clang: CC=clang CXX=clang++ cmake ...")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
