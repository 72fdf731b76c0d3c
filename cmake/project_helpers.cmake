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
# SHARED <file> <first-last,...>: the texts of those id ranges of another deliverable's table
# join this one (they are that table's texts, kept in one place).
function(add_string_table target table)
  cmake_parse_arguments(S "" "" "SHARED" ${ARGN})
  get_filename_component(abs "${table}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_strings.cpp")
  set(shared_args)
  set(shared_files)
  list(LENGTH S_SHARED n)
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET S_SHARED ${i} file)
      list(GET S_SHARED ${j} ranges)
      get_filename_component(file "${file}" ABSOLUTE)
      list(APPEND shared_args "${file}" "${ranges}")
      list(APPEND shared_files "${file}")
    endforeach()
  endif()
  add_custom_command(
    OUTPUT "${out}"
    COMMAND strgen "${abs}" "${out}" ${shared_args}
    DEPENDS strgen "${abs}" ${shared_files}
    COMMENT "String table ${table}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# Compiles files into target, so that the program needs no file of its own at run time: the
# generated source defines function (a qualified name, declared in header as returning
# std::span<const EmbeddedFile> of the same namespace), each file under its name without
# folder and extension, in the order given.
function(add_embedded_files target header function)
  set(files)
  foreach(f ${ARGN})
    get_filename_component(abs "${f}" ABSOLUTE)
    list(APPEND files "${abs}")
  endforeach()
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" stem "${function}")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${out}" "-DHEADER=${header}" "-DFUNCTION=${function}"
            -P "${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake" ${files}
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake"
    COMMENT "Embedded files for ${function}"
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
    TEST_SCRIPTS_DIR="${PROJECT_SOURCE_DIR}/tutor/resources/scripts"
    TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_STRINGS)
    add_string_table(${name} "${T_STRINGS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
