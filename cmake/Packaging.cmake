# Installing like any other desktop program: the executable (installed by
# src/app), its freedesktop desktop entry and its icon, and a Debian package
# of the same (cpack -G DEB).
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ombrixutils.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME ombrixutils)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelmark")
set(CPACK_PACKAGE_CONTACT "OmbrixUtils maintainers <maintainers@ombrixutils.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tools for taxonomists' Items files of taxon descriptions")
set(CPACK_PACKAGE_DESCRIPTION
    "Five tools behind one launcher window: Names lists the taxon names of an Items file, Pick extracts items by number, Mix merges two Items files in name order, MoveNew installs the .new files of a folder, TwoCol lays out an exported name list in two columns.")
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
