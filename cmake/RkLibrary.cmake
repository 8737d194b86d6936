# Declares one library of the system: every .cpp/.h below its folder (tests/
# excluded), an export header with <UPPER>_EXPORT, hidden symbols by default.
#
#   rk_add_library(RkCore LINKS RkTemplateClasses Qt6::Core ... PRIVATE_LINKS ...)
#   rk_add_library(tessel PLAIN_CXX EXPORT_NAME Tessel PRIVATE_LINKS OpenSSL::Crypto)
#
# Qt libraries include their headers by bare name ("RkFoo.h"): every source
# folder is a public include directory, except folders named "internal", which
# only the library itself (and its tests) see. PLAIN_CXX libraries are C++
# without Qt: no moc, and headers are included by their path from the library's
# root ("data/media/MediaItem.h"), so only the root is an include directory.
include(GenerateExportHeader)

# With globbed sources, Ninja does not rerun moc when a file is added, so a new
# "X.moc" include would be missing. When the set of files changes, the moc
# step's stamp is removed at configure time, which makes Ninja run it again.
function(rk_autogen_follows_sources target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL sources)
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

function(rk_add_library name)
  cmake_parse_arguments(ARG "PLAIN_CXX" "EXPORT_NAME" "LINKS;PRIVATE_LINKS" ${ARGN})
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
  list(FILTER sources EXCLUDE REGEX "^${root}/tests/")
  add_library(${name} SHARED ${sources})

  if(NOT ARG_EXPORT_NAME)
    set(ARG_EXPORT_NAME ${name})
  endif()
  string(TOUPPER ${ARG_EXPORT_NAME} upper)
  generate_export_header(${name}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${ARG_EXPORT_NAME}Export.h)
  target_include_directories(${name} PUBLIC ${root} ${CMAKE_CURRENT_BINARY_DIR})

  if(ARG_PLAIN_CXX)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  else()
    rk_autogen_follows_sources(${name} "${sources}")
    set(public_dirs "")
    set(private_dirs "")
    foreach(file ${sources})
      get_filename_component(dir ${file} DIRECTORY)
      if(dir MATCHES "/internal(/|$)")
        list(APPEND private_dirs ${dir})
      else()
        list(APPEND public_dirs ${dir})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES public_dirs)
    list(REMOVE_DUPLICATES private_dirs)
    target_include_directories(${name} PUBLIC ${public_dirs} PRIVATE ${private_dirs})
    # The tests reach the library's internal headers too.
    set_property(TARGET ${name} PROPERTY RK_INTERNAL_INCLUDE_DIRS "${private_dirs}")
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# One QtTest executable per library, "<Library>Test": every tests/Test*.cpp
# holds one test class named after the file, registered with RK_REGISTER_TEST;
# each class becomes its own ctest entry "<Library>.<Class>".
function(rk_add_tests name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB classes CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/Test*.cpp)
  if(NOT classes)
    return()
  endif()
  # The name matters: the program recognises its unit-test runs by the ending "Test".
  set(exe ${name}Test)
  add_executable(${exe} ${sources})
  rk_autogen_follows_sources(${exe} "${sources}")
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # A program's tests start the program itself.
    add_dependencies(${exe} ${name})
    target_compile_definitions(${exe} PRIVATE RK_PROGRAM_UNDER_TEST="$<TARGET_FILE:${name}>")
    target_link_libraries(${exe} PRIVATE RkTestSupport ${ARG_LINKS})
  else()
    target_link_libraries(${exe} PRIVATE ${name} RkTestSupport ${ARG_LINKS})
    get_target_property(internal_dirs ${name} RK_INTERNAL_INCLUDE_DIRS)
    if(internal_dirs)
      target_include_directories(${exe} PRIVATE ${internal_dirs})
    endif()
  endif()
  target_include_directories(${exe} PRIVATE ${dir})
  target_compile_definitions(${exe} PRIVATE RK_TEST_DATA_DIR="${dir}/data")
  # GCC 12 warns falsely about overlapping copies in inlined std::string
  # concatenation ("x" + std::to_string(i)), which tests use a lot.
  target_compile_options(${exe} PRIVATE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  foreach(file ${classes})
    string(REGEX REPLACE "\\.cpp$" "" cls ${file})
    add_test(NAME ${name}.${cls} COMMAND ${exe} ${cls})
    set_tests_properties(${name}.${cls} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endforeach()
endfunction()
