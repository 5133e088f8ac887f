# The fonts the window draws with, found in Debian's font packages at build time and built
# into the binary with their licence files (tools/packages.sh installs the packages; the
# fonts are never committed). Defines `font_sources` (generated C++ sources, each with a
# `std::string_view NAME()`) and `font_licences` (the licence files, for installing).
set(font_search_paths /usr/share/fonts/opentype/league-spartan /usr/share/fonts/truetype/lato
    /usr/share/fonts/truetype/open-sans /usr/share/fonts/opentype/open-sans /usr/local/share/fonts)
find_file(SKIRMBOX_FONT_TITLE NAMES LeagueSpartan-Bold.otf LeagueSpartan-Bold.ttf PATHS ${font_search_paths} NO_DEFAULT_PATH)
find_file(SKIRMBOX_FONT_HEAVY NAMES LeagueSpartan-Black.otf LeagueSpartan-ExtraBold.otf PATHS ${font_search_paths} NO_DEFAULT_PATH)
find_file(SKIRMBOX_FONT_BODY NAMES Lato-Regular.ttf OpenSans-Regular.ttf PATHS ${font_search_paths} NO_DEFAULT_PATH)
find_file(SKIRMBOX_FONT_BODY_BOLD NAMES Lato-Bold.ttf OpenSans-Bold.ttf PATHS ${font_search_paths} NO_DEFAULT_PATH)
foreach(font SKIRMBOX_FONT_TITLE SKIRMBOX_FONT_HEAVY SKIRMBOX_FONT_BODY SKIRMBOX_FONT_BODY_BOLD)
  if(NOT ${font})
    message(FATAL_ERROR "${font}: font not found; install fonts-league-spartan and fonts-lato (./tools/play does)")
  endif()
endforeach()

# Every font built in comes with its package's licence: one that is missing fails the
# configuration rather than leaving the font unlicensed in `skirmbox licences`.
set(font_packages)
foreach(font SKIRMBOX_FONT_TITLE SKIRMBOX_FONT_HEAVY SKIRMBOX_FONT_BODY SKIRMBOX_FONT_BODY_BOLD)
  get_filename_component(file ${${font}} NAME)
  if(file MATCHES "^LeagueSpartan")
    list(APPEND font_packages fonts-league-spartan)
  elseif(file MATCHES "^Lato")
    list(APPEND font_packages fonts-lato)
  else()
    list(APPEND font_packages fonts-open-sans)
  endif()
endforeach()
list(REMOVE_DUPLICATES font_packages)
set(font_licences)
foreach(package ${font_packages})
  if(NOT EXISTS /usr/share/doc/${package}/copyright)
    message(FATAL_ERROR "/usr/share/doc/${package}/copyright: the licence of the built-in fonts is missing; install ${package}")
  endif()
  configure_file(/usr/share/doc/${package}/copyright ${CMAKE_CURRENT_BINARY_DIR}/licences/${package}.txt COPYONLY)
  list(APPEND font_licences ${CMAKE_CURRENT_BINARY_DIR}/licences/${package}.txt)
endforeach()
set(licence_text ${CMAKE_CURRENT_BINARY_DIR}/licences/all.txt)
file(WRITE ${licence_text}.tmp "")
foreach(licence ${font_licences})
  get_filename_component(package ${licence} NAME_WE)
  file(READ ${licence} text)
  file(APPEND ${licence_text}.tmp "==== ${package} ====\n${text}\n")
endforeach()
file(COPY_FILE ${licence_text}.tmp ${licence_text} ONLY_IF_DIFFERENT)

set(font_sources)
foreach(pair "SKIRMBOX_FONT_TITLE;fontTitle" "SKIRMBOX_FONT_HEAVY;fontHeavy" "SKIRMBOX_FONT_BODY;fontBody"
             "SKIRMBOX_FONT_BODY_BOLD;fontBodyBold" "licence_text;fontLicences")
  list(GET pair 0 variable)
  list(GET pair 1 name)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${${variable}} -DOUTPUT=${output} -DNAME=${name} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${${variable}} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/Embed.cmake
    COMMENT "Embedding ${name}")
  list(APPEND font_sources ${output})
endforeach()
