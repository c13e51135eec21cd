# The Debian package of the game: `cpack -G DEB` in a build folder (after the build)
# makes gridlark_<version>_<arch>.deb from the install rules, installed under /usr.
# Its library dependencies come from dpkg-shlibdeps (Debian package dpkg-dev);
# scripts/check_package.sh checks it, with lintian among others.

set(CPACK_PACKAGE_NAME gridlark)
set(CPACK_PACKAGE_VENDOR "Gridlark")
set(CPACK_PACKAGE_CONTACT "Gridlark maintainers <gridlark@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "criss-cross fill-in puzzle game in French and English")
# The extended description, in lines of at most 79 characters as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Gridlark builds a criss-cross fill-in puzzle on a 20 x 20 board before your
eyes, in French or in English, and lists its words grouped by length; the
player fits every word back into the empty board. Every puzzle has one
solution, reached by reasoning alone, at the level chosen: easy, medium or
hard. Puzzles have numbers to share them, and can be printed or exported as
PDF or ipuz.

The package also holds gridlark-gen, which prints puzzles without the window,
as text, ipuz or PDF booklets.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GRIDLARK_WEB_BASE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# One package of everything but the programs' bin/ copies: Debian's games policy puts the
# programs of a package of section games in /usr/games (the `games` component), and their
# manual pages in section 6.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified games)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs, context menus and standard buttons in French come from Qt's translations,
# which the libraries' own dependencies do not bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The game's face, "Comic Sans MS", is replaced by Comic Neue where it is missing; DejaVu Sans
# is the face of the printed pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-dejavu-core")

set(CPACK_GENERATOR DEB)
include(CPack)
