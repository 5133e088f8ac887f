# The licences built into the binary besides the fonts' (cmake/Fonts.cmake): the game's own
# LICENSE and the Debian copyright files of the libraries it is built with. A missing file
# fails the configuration: `skirmbox licences` must never leave one out. Defines
# `licence_sources` (generated C++ sources defining `gameLicence()` and `libraryLicences()`)
# and `library_licences` (the files, for installing).
# Pairs of a Debian package and the library it ships. The browser build's libraries are
# built from Debian's source packages (tools/web-deps), which keeps their copyright files.
if(EMSCRIPTEN)
  set(library_licence_packages nlohmann-json3-dev nlohmann_json ${SKIRMBOX_WEB_DEPS}/licences/libsdl2 SDL2
      ${SKIRMBOX_WEB_DEPS}/licences/libsdl2-ttf SDL2_ttf ${SKIRMBOX_WEB_DEPS}/licences/zlib zlib
      ${SKIRMBOX_WEB_DEPS}/licences/freetype FreeType)
else()
  set(library_licence_packages nlohmann-json3-dev nlohmann_json libsdl2-2.0-0 SDL2 libsdl2-ttf-2.0-0 SDL2_ttf
      zlib1g zlib libfreetype6 FreeType)
endif()
set(library_licences)
set(library_text ${CMAKE_CURRENT_BINARY_DIR}/licences/libraries.txt)
file(WRITE ${library_text}.tmp "")
list(LENGTH library_licence_packages count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
  math(EXPR name_index "${index} + 1")
  list(GET library_licence_packages ${index} package)
  list(GET library_licence_packages ${name_index} library)
  if(IS_ABSOLUTE ${package})
    set(copyright ${package}.txt)
    get_filename_component(package ${package} NAME)
  else()
    set(copyright /usr/share/doc/${package}/copyright)
  endif()
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "${copyright}: the licence of ${library} is missing; install ${package}")
  endif()
  configure_file(${copyright} ${CMAKE_CURRENT_BINARY_DIR}/licences/${library}.txt COPYONLY)
  list(APPEND library_licences ${CMAKE_CURRENT_BINARY_DIR}/licences/${library}.txt)
  file(READ ${copyright} text)
  file(APPEND ${library_text}.tmp "==== ${library} (${package}) ====\n${text}\n")
endforeach()
file(COPY_FILE ${library_text}.tmp ${library_text} ONLY_IF_DIFFERENT)

set(game_licence ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(game_text ${CMAKE_CURRENT_BINARY_DIR}/licences/skirmbox.txt)
file(READ ${game_licence} text)
file(WRITE ${game_text}.tmp "==== skirmbox ====\n${text}\n")
file(COPY_FILE ${game_text}.tmp ${game_text} ONLY_IF_DIFFERENT)

set(licence_sources)
foreach(pair "game_text;gameLicence" "library_text;libraryLicences")
  list(GET pair 0 variable)
  list(GET pair 1 name)
  skirmbox_embed(${name} ${${variable}} output)
  list(APPEND licence_sources ${output})
endforeach()
# The configuration reads these, so a change to them configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${game_licence})
