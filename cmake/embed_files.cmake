# Script mode: cmake -DOUTPUT=<source> -DHEADER=<header> -DFUNCTION=<name> -P embed_files.cmake <files>
# Writes a C++ source that defines FUNCTION, declared in HEADER as returning a span of
# EmbeddedFile, with the bytes of each file under its name without folder and extension.
set(entries "")
# The files come after the script's own path.
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
  if(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR first "${i} + 2")
    break()
  endif()
endforeach()
foreach(i RANGE ${first} ${last})
  set(arg "${CMAKE_ARGV${i}}")
  file(READ "${arg}" hex HEX)
  file(SIZE "${arg}" size)
  get_filename_component(name "${arg}" NAME_WE)
  # Every byte as a \x escape: the next character is always a backslash, so no escape runs on.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND entries "      {\"${name}\", std::string_view(\"${escaped}\", ${size})},\n")
endforeach()
string(REGEX REPLACE "::[^:]*$" "" namespace "${FUNCTION}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from the embedded files; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "std::span<const ${namespace}::EmbeddedFile> ${FUNCTION}() {\n"
  "  static constexpr ${namespace}::EmbeddedFile files[] = {\n"
  "${entries}"
  "  };\n"
  "  return files;\n"
  "}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
