# The Debian package of the game: `cpack -G DEB` in a build folder (after the build)
# makes gridlark_<version>_<arch>.deb from the install rules, installed under /usr.
# Its library dependencies come from dpkg-shlibdeps (Debian package dpkg-dev).

set(CPACK_PACKAGE_NAME gridlark)
set(CPACK_PACKAGE_VENDOR "Gridlark")
set(CPACK_PACKAGE_CONTACT "Gridlark maintainers <gridlark@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "criss-cross fill-in puzzle game in French and English")
set(CPACK_PACKAGE_DESCRIPTION
    "Gridlark builds a criss-cross fill-in puzzle on a 20 x 20 board before your eyes, in French or in English, and lists its words grouped by length; the player fits every word back into the empty board. It also ships gridlark-gen, a headless generator that prints puzzles as text.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GRIDLARK_WEB_BASE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's face, "Comic Sans MS", is replaced by Comic Neue where it is missing; DejaVu Sans
# is the face of the printed pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-dejavu-core")

set(CPACK_GENERATOR DEB)
include(CPack)
