# What `cmake --install` puts where: the game in bin/, its assets in share/first-numbers/, its menu
# entry, icons and AppStream description; and the Debian package that holds the same (`cpack`).
set(FN_APP_ID org.firstnumbers.FirstNumbers)
set(FN_PROJECT_URL "https://first-numbers.example.org" CACHE STRING
    "The game's home page, where the AppStream screenshots are published")
set(FN_PACKAGE_MAINTAINER "First Numbers developers <team@first-numbers.example.org>" CACHE STRING
    "The Debian package's maintainer")

install(TARGETS first-numbers RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
add_executable(fn-compact-json ${CMAKE_SOURCE_DIR}/tools/compact_json.cpp)
target_link_libraries(fn-compact-json PRIVATE nlohmann_json::nlohmann_json)
install(CODE "set(FN_ASSETS_SRC \"${CMAKE_SOURCE_DIR}/assets\")
set(FN_COMPACT_JSON \"$<TARGET_FILE:fn-compact-json>\")
include(\"${CMAKE_SOURCE_DIR}/desktop/InstallAssets.cmake\")")
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${FN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${FN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${CMAKE_SOURCE_DIR}/desktop/${FN_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${FN_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${FN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon at the usual sizes, rasterised from the SVG as the game draws it.
if(SDL_SOURCES)
  add_executable(fn-svg-to-png ${CMAKE_SOURCE_DIR}/tools/art/svg_to_png.c)
  target_link_libraries(fn-svg-to-png PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
  set(icon_pngs)
  foreach(size 16 22 24 32 48 64 128 256)
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps)
    add_custom_command(OUTPUT ${dir}/${FN_APP_ID}.png
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                       COMMAND fn-svg-to-png ${CMAKE_SOURCE_DIR}/desktop/${FN_APP_ID}.svg ${size} ${dir}/${FN_APP_ID}.png
                       DEPENDS fn-svg-to-png ${CMAKE_SOURCE_DIR}/desktop/${FN_APP_ID}.svg VERBATIM)
    list(APPEND icon_pngs ${dir}/${FN_APP_ID}.png)
    install(FILES ${dir}/${FN_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(fn-icons ALL DEPENDS ${icon_pngs})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME first-numbers)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number games for children of three to six")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "First Numbers teaches the first numbers through twelve small games,
 every number spoken in Turkish or English. No chat, no purchases, no violence.")
set(CPACK_PACKAGE_CONTACT ${FN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FN_PROJECT_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies from the shared libraries it links
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-quicksand") # its fonts link to theirs
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
