# Removes every file that `cmake --install` listed in its manifest, and the
# manifest itself once all of them are gone; a folder is left in place, as
# other programs may keep their files in it too. Run through the uninstall
# target, with MANIFEST set to the manifest's path.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run cmake --install first)")
endif()
file(STRINGS "${MANIFEST}" installed)
set(left "")
foreach(path IN LISTS installed)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      list(APPEND left "${path}")
    else()
      message(STATUS "Removed ${path}")
    endif()
  endif()
endforeach()
if(left)
  list(JOIN left "\n  " shown)
  message(FATAL_ERROR "Could not remove:\n  ${shown}")
endif()
file(REMOVE "${MANIFEST}")
