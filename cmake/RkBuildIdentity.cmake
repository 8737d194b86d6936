# Writes the build identity header (version, commit hash, commit time) at build
# time. The file is rewritten only when its text changes, so an unchanged
# commit rebuilds nothing.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... -P RkBuildIdentity.cmake
set(hash "0000000000000000000000000000000000000000")
set(date "0")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%H%n%ct
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result ERROR_QUIET)
  if(result EQUAL 0 AND head MATCHES "^([0-9a-f]+)\n([0-9]+)$")
    set(hash ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
  endif()
endif()
set(text "#pragma once\n#define RK_PROGRAM_VERSION_TEXT \"${VERSION}\"\n#define RK_GIT_COMMIT_HASH \"${hash}\"\n#define RK_GIT_COMMIT_DATE \"${date}\"\n")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
