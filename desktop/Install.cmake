# What `cmake --install` puts where: the game in bin/, its assets in share/first-numbers/, its menu
# entry, icons, AppStream description, manual page and notices; and the Debian package that holds
# the same (`cpack`).
set(FN_APP_ID org.firstnumbers.FirstNumbers)
set(FN_PROJECT_URL "https://first-numbers.example.org" CACHE STRING
    "The game's home page, where the AppStream screenshots are published")
set(FN_PACKAGE_MAINTAINER "First Numbers developers <team@first-numbers.example.org>" CACHE STRING
    "The Debian package's maintainer")

# The folders an install writes into and those above them, up to the prefix: the install records
# those it makes, and an uninstall removes them again once it has emptied them, but no other.
set(fn_install_dirs ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_DATADIR}/doc/first-numbers
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps ${CMAKE_INSTALL_DATADIR}/first-numbers)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND fn_install_dirs ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
file(GLOB_RECURSE asset_files RELATIVE "${CMAKE_SOURCE_DIR}/assets" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
foreach(f IN LISTS asset_files)
  get_filename_component(d "${CMAKE_INSTALL_DATADIR}/first-numbers/${f}" DIRECTORY)
  list(APPEND fn_install_dirs "${d}")
endforeach()
list(REMOVE_DUPLICATES fn_install_dirs)
install(CODE "set(FN_INSTALL_DIRS \"${fn_install_dirs}\")
set(FN_MANIFEST \"${CMAKE_BINARY_DIR}/install_manifest.txt\")
include(\"${CMAKE_SOURCE_DIR}/desktop/InstallFolders.cmake\")
fn_note_new_folders()")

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

# The manual page, made from the option table that --help prints; the package's notices.
add_executable(fn-manpage ${CMAKE_SOURCE_DIR}/tools/manpage.cpp)
target_link_libraries(fn-manpage PRIVATE fn_app)
set(man ${CMAKE_BINARY_DIR}/man/first-numbers.6)
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_command(OUTPUT ${man}.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                   COMMAND fn-manpage ${PROJECT_VERSION} ${man}
                   COMMAND gzip -9nf ${man}
                   DEPENDS fn-manpage VERBATIM)
add_custom_command(OUTPUT ${changelog}.gz
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/desktop/changelog ${changelog}
                   COMMAND gzip -9nf ${changelog}
                   DEPENDS ${CMAKE_SOURCE_DIR}/desktop/changelog VERBATIM)
add_custom_target(fn-docs ALL DEPENDS ${man}.gz ${changelog}.gz)
install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${changelog}.gz ${CMAKE_SOURCE_DIR}/desktop/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/first-numbers)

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

install(CODE "fn_record_new_folders()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME first-numbers)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number games for children of three to six")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "First Numbers teaches the first numbers through twelve small games,
 every number spoken in Turkish or English. No chat, no purchases, no violence.")
set(CPACK_PACKAGE_CONTACT ${FN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education) # a program in /usr/bin; "games" would want /usr/games
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FN_PROJECT_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies from the shared libraries it links
# Its fonts link to theirs; SDL_mixer is opened when the sound starts, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-quicksand, libsdl2-mixer-2.0-0 (>= 2.6)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Installed into a staging folder through DESTDIR, so that the install knows its real prefix (/usr).
set(CPACK_SET_DESTDIR ON)
include(CPack)
