# The browser build: the game as build/web/site/skirmbox.{js,wasm} beside the page's own files
# (web/), and, for the benchmark, an empty SDL canvas built the same way in
# build/web/empty-site/. Single-threaded, so any static host serves it without the
# cross-origin isolation headers that shared memory would need.
set(site_dir ${PROJECT_BINARY_DIR}/site)
set(web_link_options
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1
    # SDL finds its canvas as "#canvas": the one the page hands over as Module.canvas.
    -sDISABLE_DEPRECATED_FIND_EVENT_TARGET_BEHAVIOR=0
    # What SDL's audio calls in the page's JavaScript (emscripten's own SDL adds the same).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/WebLibraryFunctions.json)

set_target_properties(skirmbox PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site_dir})
set(storage_script ${PROJECT_SOURCE_DIR}/src/frontend/sdl/BrowserStorage.js)
set(pixels_library ${PROJECT_SOURCE_DIR}/src/frontend/sdl/BrowserPixels.js)
target_link_options(skirmbox PRIVATE ${web_link_options} "SHELL:--pre-js ${storage_script}"
                    "SHELL:--js-library ${pixels_library}")
set_property(TARGET skirmbox APPEND PROPERTY LINK_DEPENDS ${storage_script} ${pixels_library})
if(EXISTS ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake)
  add_custom_command(TARGET skirmbox POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSITE_DIR=${site_dir}
                             -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
                     COMMENT "Writing the site")
endif()

add_executable(skirmbox_empty_canvas ${PROJECT_SOURCE_DIR}/bench/web/EmptyCanvas.cpp)
target_link_libraries(skirmbox_empty_canvas PRIVATE SDL2::SDL2)
set_target_properties(skirmbox_empty_canvas PROPERTIES OUTPUT_NAME empty SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/empty-site)
target_link_options(skirmbox_empty_canvas PRIVATE ${web_link_options})
add_custom_command(TARGET skirmbox_empty_canvas POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/bench/web/empty.html
                           ${PROJECT_BINARY_DIR}/empty-site/index.html)
