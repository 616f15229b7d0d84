# Part of `cmake --install` (see Install.cmake): notes which of the install's folders
# (FN_INSTALL_DIRS, relative to the prefix, and those above them) do not exist before it, and
# records those it made in the install manifest, each with a trailing "/", for the uninstall.

# Before anything is installed.
function(fn_note_new_folders)
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(new)
  foreach(d IN LISTS FN_INSTALL_DIRS)
    while(d AND NOT IS_ABSOLUTE "${d}")
      if(NOT IS_DIRECTORY "${root}/${d}")
        list(APPEND new "${root}/${d}")
      endif()
      get_filename_component(d "${d}" DIRECTORY)
    endwhile()
  endforeach()
  # Installed again over an earlier install: the folders that one made stay the install's.
  if(FN_MANIFEST AND EXISTS "${FN_MANIFEST}")
    file(STRINGS "${FN_MANIFEST}" earlier REGEX "/$")
    foreach(d IN LISTS earlier)
      string(REGEX REPLACE "/$" "" d "${d}")
      string(FIND "${d}" "${root}/" at)
      if(at EQUAL 0 AND IS_DIRECTORY "${d}")
        list(APPEND new "${d}")
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES new)
  set(FN_NEW_FOLDERS "${new}" PARENT_SCOPE)
endfunction()

# After everything is installed.
function(fn_record_new_folders)
  set(files ${CMAKE_INSTALL_MANIFEST_FILES})
  foreach(d IN LISTS FN_NEW_FOLDERS)
    if(IS_DIRECTORY "${d}")
      list(APPEND files "${d}/")
    endif()
  endforeach()
  set(CMAKE_INSTALL_MANIFEST_FILES "${files}" PARENT_SCOPE)
endfunction()
