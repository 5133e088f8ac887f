# Turns a file into a C++ source that defines `std::string_view NAME()` with its bytes, so
# that the game runs from any folder. Run as: cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P Embed.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x..',){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT}; do not edit.\n"
  "#include <string_view>\n"
  "namespace skirmbox {\n"
  "namespace { const char kBytes[] = {\n${bytes}'\\0'}; }\n"
  "std::string_view ${NAME}() { return {kBytes, ${size}}; }\n"
  "}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
