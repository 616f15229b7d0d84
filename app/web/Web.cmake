# The browser build (the `web` preset): the game compiled to WebAssembly, its assets packed into one
# .data file beside it, and the page that starts it. `make web` writes all of it into build-web/.
target_sources(first-numbers PRIVATE ${CMAKE_SOURCE_DIR}/app/web/webMain.cpp)
# Emscripten's library functions that SDL's sound calls from JavaScript; a file, since a `$` in an
# inline list does not survive CMake and Ninja.
target_link_options(first-numbers PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency]
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/libraryFunctions.json
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
# A changed asset repacks the .data file.
file(GLOB_RECURSE FN_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_target_properties(first-numbers PROPERTIES SUFFIX ".js" LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/app/web/libraryFunctions.json;${FN_WEB_ASSETS}")

foreach(page index.html page.js page.css)
  configure_file(${CMAKE_SOURCE_DIR}/app/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
# EM_ASM's arguments are named $0, $1, ...
set_source_files_properties(${CMAKE_SOURCE_DIR}/app/web/webMain.cpp PROPERTIES COMPILE_OPTIONS
  -Wno-dollar-in-identifier-extension)
