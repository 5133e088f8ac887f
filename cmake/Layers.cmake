# One static library per folder of src/, each compiled against an include root of its own
# that holds that one folder: `build/<preset>/layers/<name>/<folder>` is a link to
# `src/<folder>`. A library sees its own folder and the roots of the libraries it links (a
# PRIVATE link for its sources only, a PUBLIC one for its users too, where its headers
# include the other's). So `#include "shell/X.h"` from a folder that does not know the
# shell finds no such file and the build stops there.
#
# skirmbox_layer(<name> <folder> [PUBLIC libs...] [PRIVATE libs...] [SOURCES extra...])
# makes the library skirmbox_<name> from src/<folder>/*.cpp.
function(skirmbox_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE;SOURCES")
  set(target skirmbox_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${target} STATIC ${sources} ${arg_SOURCES})
  skirmbox_include_root(${target} ${name} ${folder} PUBLIC)
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  # What the layer knows, for the include probes below.
  set_property(TARGET ${target} PROPERTY SKIRMBOX_KNOWS ${arg_PUBLIC} ${arg_PRIVATE})
  set_property(TARGET ${target} PROPERTY SKIRMBOX_FOLDER ${folder})
endfunction()

# Gives `target` the include root `layers/<name>` that shows only src/<folder>.
function(skirmbox_include_root target name folder scope)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# An include probe: a source holding the one line `#include "<header>"`, written as if it
# sat in the folder of skirmbox_<layer> and compiled with exactly that library's include
# roots and flags. Not part of the build: the test `layering.<name>` builds it. A REFUSED
# probe passes only when the compiler stops because it cannot find that very header; an
# ALLOWED one, the control that shows the probes compile at all, passes when it builds.
function(skirmbox_include_probe name layer header expectation)
  set(target skirmbox_probe_${name})
  get_target_property(folder skirmbox_${layer} SKIRMBOX_FOLDER)
  set(source ${PROJECT_BINARY_DIR}/layering/${folder}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
  get_target_property(knows skirmbox_${layer} SKIRMBOX_KNOWS)
  target_link_libraries(${target} PRIVATE skirmbox_${layer} ${knows})
  add_test(NAME layering.${name} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${target})
  # Builds in one tree must not run at once.
  set_tests_properties(layering.${name} PROPERTIES RESOURCE_LOCK skirmbox_build_tree)
  if(expectation STREQUAL "REFUSED")
    string(REPLACE "." "\\." pattern ${header})
    set_tests_properties(layering.${name} PROPERTIES
                         PASS_REGULAR_EXPRESSION "${pattern}: No such file|'${pattern}' file not found")
  elseif(NOT expectation STREQUAL "ALLOWED")
    message(FATAL_ERROR "skirmbox_include_probe: ${expectation} is neither REFUSED nor ALLOWED")
  endif()
endfunction()
