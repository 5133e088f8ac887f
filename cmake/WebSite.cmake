# Assembles the web site once the game is linked into it:
#   cmake -DSOURCE_DIR=<repository> -DSITE_DIR=<build/web/site> -P cmake/WebSite.cmake
# SITE_DIR already holds skirmbox.js and skirmbox.wasm. This copies the page's own files
# (web/) and the icons in, then writes the service worker with the site's version (a
# digest of every file it serves, so any change to the site is a new version and a new
# offline copy) and the list of files to store. Running it again on the same inputs
# changes nothing; a file no longer in web/ is removed from the site.
cmake_minimum_required(VERSION 3.21)

foreach(variable SOURCE_DIR SITE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WebSite.cmake: -D${variable}=... is required")
  endif()
endforeach()
foreach(game skirmbox.js skirmbox.wasm)
  if(NOT EXISTS ${SITE_DIR}/${game})
    message(FATAL_ERROR "WebSite.cmake: ${SITE_DIR}/${game} is missing: link the game first")
  endif()
endforeach()

set(worker_template ${SOURCE_DIR}/web/service-worker.js)

# Pairs of a source file and its place in the site. The icons are drawn from
# packaging/skirmbox.svg with rsvg-convert; the maskable one at 80% on the icon's violet.
set(copies
    ${SOURCE_DIR}/packaging/icons/192x192/skirmbox.png icons/192.png
    ${SOURCE_DIR}/packaging/icons/512x512/skirmbox.png icons/512.png
    ${SOURCE_DIR}/packaging/icons/maskable-512.png icons/maskable-512.png)
file(GLOB_RECURSE page_files RELATIVE ${SOURCE_DIR}/web LIST_DIRECTORIES false ${SOURCE_DIR}/web/*)
list(REMOVE_ITEM page_files service-worker.js)
foreach(file IN LISTS page_files)
  list(APPEND copies ${SOURCE_DIR}/web/${file} ${file})
endforeach()

# ONLY_IF_DIFFERENT keeps the times of unchanged files, so a server's "not modified"
# answers stay right.
set(copied)
list(LENGTH copies count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
  math(EXPR place_index "${index} + 1")
  list(GET copies ${index} source)
  list(GET copies ${place_index} place)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "WebSite.cmake: ${source} is missing")
  endif()
  get_filename_component(folder ${SITE_DIR}/${place} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${source} ${SITE_DIR}/${place} ONLY_IF_DIFFERENT)
  list(APPEND copied ${place})
endforeach()

# What an earlier run copied and this one did not: a page file since removed or renamed.
# The list is kept beside the site, not in it, so that it is never served.
set(copied_list ${SITE_DIR}.copied)
if(EXISTS ${copied_list})
  file(STRINGS ${copied_list} previous)
  foreach(place IN LISTS previous)
    if(NOT place IN_LIST copied)
      file(REMOVE ${SITE_DIR}/${place})
    endif()
  endforeach()
endif()
list(JOIN copied "\n" copied_text)
file(WRITE ${copied_list}.tmp "${copied_text}\n")
file(COPY_FILE ${copied_list}.tmp ${copied_list} ONLY_IF_DIFFERENT)
file(REMOVE ${copied_list}.tmp)

# Every file the site serves, the game's included; the worker itself is named by the
# digest, so its template takes part in it instead.
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} LIST_DIRECTORIES false ${SITE_DIR}/*)
list(REMOVE_ITEM site_files service-worker.js)
list(SORT site_files)
file(SHA256 ${worker_template} digests)
set(quoted)
foreach(file IN LISTS site_files)
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND digests "\n${file} ${digest}")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 version)
list(JOIN quoted ", " file_list)

file(READ ${worker_template} worker)
foreach(pair "@SITE_VERSION@;${version}" "'@SITE_FILES@';${file_list}")
  list(GET pair 0 marker)
  list(SUBLIST pair 1 -1 value)
  list(JOIN value ";" value)
  string(FIND "${worker}" "${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "WebSite.cmake: ${worker_template} lacks the marker ${marker}")
  endif()
  string(REPLACE "${marker}" "${value}" worker "${worker}")
endforeach()
# Written beside the site first, so that a run cut short leaves no stray file in it.
file(WRITE ${SITE_DIR}.worker.tmp "${worker}")
file(COPY_FILE ${SITE_DIR}.worker.tmp ${SITE_DIR}/service-worker.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE_DIR}.worker.tmp)
list(LENGTH site_files served)
message(STATUS "Web site ${SITE_DIR}: version ${version}, ${served} files and the service worker")
