# The browser build (the `web` preset): the game compiled to WebAssembly, its assets packed into one
# .data file beside it, the page that starts it, its app manifest and icons, and the service worker
# that keeps all of it for offline play. `make web` writes all of it into build-web/.
target_sources(first-numbers PRIVATE ${CMAKE_SOURCE_DIR}/app/web/webMain.cpp)
# Emscripten's library functions that SDL's sound calls from JavaScript; a file, since a `$` in an
# inline list does not survive CMake and Ninja.
target_link_options(first-numbers PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall]
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/libraryFunctions.json
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
# A changed asset repacks the .data file.
file(GLOB_RECURSE FN_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_target_properties(first-numbers PROPERTIES SUFFIX ".js" LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/app/web/libraryFunctions.json;${FN_WEB_ASSETS}")

set(FN_WEB_PAGE index.html page.js page.css manifest.webmanifest turn-device.svg turn-arrow.svg)
foreach(page ${FN_WEB_PAGE})
  configure_file(${CMAKE_SOURCE_DIR}/app/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
# EM_ASM's arguments are named $0, $1, ...
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/web/webMain.cpp PROPERTIES COMPILE_OPTIONS
  -Wno-dollar-in-identifier-extension)

# The home-screen icons, rasterised from the game's icon as the game draws SVG (SDL2_image), by the
# same small tool as the desktop's, built for this machine.
set(svg_to_png ${CMAKE_BINARY_DIR}/host/svg-to-png)
add_custom_command(OUTPUT ${svg_to_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND sh -c "env -u PKG_CONFIG_LIBDIR -u PKG_CONFIG_PATH -u PKG_CONFIG_SYSROOT_DIR cc -O2 \"$0\" -o \"$1\" \
$(env -u PKG_CONFIG_LIBDIR -u PKG_CONFIG_PATH -u PKG_CONFIG_SYSROOT_DIR pkg-config --cflags --libs sdl2 SDL2_image)"
          ${CMAKE_SOURCE_DIR}/tools/art/svg_to_png.c ${svg_to_png}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/svg_to_png.c VERBATIM)
set(FN_WEB_ICONS)
foreach(icon "icon-192.png|desktop/org.firstnumbers.FirstNumbers.svg|192"
             "icon-512.png|desktop/org.firstnumbers.FirstNumbers.svg|512"
             "icon-maskable-512.png|app/web/icon-maskable.svg|512")
  string(REPLACE "|" ";" icon ${icon})
  list(GET icon 0 png)
  list(GET icon 1 svg)
  list(GET icon 2 size)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${png}
    COMMAND ${svg_to_png} ${CMAKE_SOURCE_DIR}/${svg} ${size} ${CMAKE_BINARY_DIR}/${png}
    DEPENDS ${svg_to_png} ${CMAKE_SOURCE_DIR}/${svg} VERBATIM)
  list(APPEND FN_WEB_ICONS ${png})
endforeach()

# The service worker names every file of the page with its sum; the game's own three come from the link.
set(FN_WEB_FILES ${FN_WEB_PAGE} ${FN_WEB_ICONS} first-numbers.js first-numbers.wasm first-numbers.data)
# A list does not pass through a command line whole: "|" parts it there.
string(REPLACE ";" "|" files_arg "${FN_WEB_FILES}")
list(TRANSFORM FN_WEB_PAGE PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE page_outputs)
list(TRANSFORM FN_WEB_ICONS PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE icon_outputs)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_BINARY_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/app/web/sw.js.in
          -DFILES=${files_arg} -P ${CMAKE_SOURCE_DIR}/app/web/OfflineFiles.cmake
  DEPENDS first-numbers ${page_outputs} ${icon_outputs} ${CMAKE_SOURCE_DIR}/app/web/sw.js.in
          ${CMAKE_SOURCE_DIR}/app/web/OfflineFiles.cmake VERBATIM)
add_custom_target(fn-web-offline ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
