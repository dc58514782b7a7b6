# Installing like any other desktop program: the executable (installed by
# src/app), its freedesktop desktop entry, the MIME type of Items files, its icon, its AppStream entry for
# software centres and its copyright and change log; a Debian package of the
# same (cpack -G DEB); and an uninstall target that removes what the last
# `cmake --install` from this build folder installed, as its manifest lists.
include(GNUInstallDirs)

set(OMBRIX_APPSTREAM_ID invalid.ombrixutils.OmbrixUtils)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${OMBRIX_APPSTREAM_ID}.metainfo.xml)
# Debian keeps a native package's change log compressed, without a time
# stamp in the gzip header.
set(OMBRIX_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
                OUTPUT_FILE ${OMBRIX_CHANGELOG_GZ} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${OMBRIX_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ombrixutils)

# The manual page, compressed as Debian keeps it, and the bash completion.
set(OMBRIX_MANPAGE_GZ ${PROJECT_BINARY_DIR}/ombrixutils.1.gz)
execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.1
                OUTPUT_FILE ${OMBRIX_MANPAGE_GZ} COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.1)
install(FILES ${OMBRIX_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ombrixutils)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files of the last installation from this build folder")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The Items file's own type (a kind of text/plain), which the desktop entry
# opens: the entry claims no other type, so installing the program changes
# no other file's default application. Debian's shared-mime-info trigger
# updates the database from it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ombrixutils.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME ombrixutils)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelmark")
set(CPACK_PACKAGE_CONTACT "OmbrixUtils maintainers <maintainers@ombrixutils.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tools for taxonomists' Items files of taxon descriptions")
set(CPACK_PACKAGE_DESCRIPTION
    "Five tools behind one launcher window: Names lists the taxon names of an\nItems file, Pick extracts items by number, Mix merges two Items files in\nname order, MoveNew installs the .new files of a folder, TwoCol lays out\nan exported name list in two columns.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and the X connection the program links, the platform plugin
# that shows its windows, and the fonts that stand in for its original ones.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libxcb1, libfontconfig1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-urw-base35, fonts-liberation, fonts-dejavu-core")
include(CPack)
