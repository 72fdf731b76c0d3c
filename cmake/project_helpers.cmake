# Sources of a folder list: every .cpp below each folder, picked up again when files are added.
function(collect_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Turns a UTF-8 string-table file (id, tab, text) into Windows-1252 data compiled into target.
# The generated source defines common::ModuleStrings() for that target's deliverable.
function(add_string_table target table)
  get_filename_component(abs "${table}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_strings.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND strgen "${abs}" "${out}"
    DEPENDS strgen "${abs}"
    COMMENT "String table ${table}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# A GoogleTest program from every .cpp below a tests folder, registered with CTest.
function(add_test_folder name dir)
  cmake_parse_arguments(T "" "" "LIBS;STRINGS" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT found)
    return()
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TEST_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_STRINGS)
    add_string_table(${name} "${T_STRINGS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
