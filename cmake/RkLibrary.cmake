# Declares one library of the system: every .cpp/.h in its folder (not below),
# an export header <Name>Export.h with <NAME>_EXPORT, hidden symbols by default.
#   rk_add_library(RkCore LINKS RkTemplateClasses Qt6::Core ...)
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
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} SHARED ${sources})
  rk_autogen_follows_sources(${name} "${sources}")
  string(TOUPPER ${name} upper)
  generate_export_header(${name}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${name}Export.h)
  target_include_directories(${name} PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# One QtTest executable per library: every tests/Test*.cpp holds one test class
# named after the file, registered with RK_REGISTER_TEST; each class becomes its
# own ctest entry "<Library>.<Class>".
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
  set(exe ${name}Tests)
  add_executable(${exe} ${sources})
  rk_autogen_follows_sources(${exe} "${sources}")
  if(TARGET ${name})
    get_target_property(type ${name} TYPE)
  endif()
  if(type STREQUAL "EXECUTABLE")
    # A program's tests start the program itself.
    add_dependencies(${exe} ${name})
    target_compile_definitions(${exe} PRIVATE RK_PROGRAM_UNDER_TEST="$<TARGET_FILE:${name}>")
    target_link_libraries(${exe} PRIVATE RkTestSupport ${ARG_LINKS})
  else()
    target_link_libraries(${exe} PRIVATE ${name} RkTestSupport ${ARG_LINKS})
  endif()
  target_include_directories(${exe} PRIVATE ${dir})
  target_compile_definitions(${exe} PRIVATE RK_TEST_DATA_DIR="${dir}/data")
  foreach(file ${classes})
    string(REGEX REPLACE "\\.cpp$" "" cls ${file})
    add_test(NAME ${name}.${cls} COMMAND ${exe} ${cls})
    set_tests_properties(${name}.${cls} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endforeach()
endfunction()
