# `cpack -G DEB` in the build directory makes velmar_<version>_<arch>.deb from the install rules:
# both programs in /usr/bin, the desktop entry, the *.pcg file type and the icons under
# /usr/share. Everything CPack stages and writes stays in the build directory (or in -B DIR).
set(VELMAR_PACKAGE_MAINTAINER "Velmar developers <velmar-dev@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set list editor for KORG KRONOS PCG files")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmar edits the 128 set lists of a KRONOS PCG bank file: rename, comment, colour, reorder, \
copy, sort, search, compare, list and print slots and set lists, and save the file back for the \
instrument. velmar-cli lists, exports, imports and compares set lists from scripts.")
# Staged through DESTDIR: the install rules then leave the desktop's caches alone (Debian's
# triggers refresh them when the package is installed) and none lands in the package. With
# DESTDIR, CPACK_INSTALL_PREFIX is the prefix the files get.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMAR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries the programs link (Qt 6 Widgets, Gui, Core, PrintSupport, the C++ runtime) come
# from dpkg-shlibdeps; the window also needs a platform plugin, which Qt loads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

# CPack packages the tree as built (scripts/build builds it) and builds nothing itself, so
# making the package is quick and never relinks a program while the tests run it. The same
# holds for `make install`, like `cmake --install`.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include(CPack)
