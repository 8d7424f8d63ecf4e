# What an installed copy holds and how the Debian package is made of it (scripts/package).
#   cmake --install BUILD --prefix DIR     the game under DIR
#   cpack -G DEB (in BUILD)                klondike_VERSION_ARCH.deb, installing under /usr
# Debian keeps games in /usr/games (on every user's PATH); the resource folder is found from the
# binary's place, <prefix>/games/../share/klondike/resources.
include(GNUInstallDirs)
# Installing (and so packaging) needs the game and what it reads, all of which building the
# klondike target makes; not the tests and benchmarks that "all" holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(KLONDIKE_APP_ID org.klondike.solitaire)

install(TARGETS klondike RUNTIME DESTINATION games)
# The fonts are the system's DejaVu (a dependency of the package), not copies of them.
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/klondike/resources
        PATTERN fonts EXCLUDE)
install(FILES packaging/${KLONDIKE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KLONDIKE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The application icon in every hicolor size, drawn by artgen with the rest of the art.
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants a copyright file and a compressed changelog in the package's doc folder; gzip -n
# keeps the file the same from one build to the next.
set(KLONDIKE_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${KLONDIKE_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND gzip -n -9 -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${KLONDIKE_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the package's changelog")
# The manual page, compressed the same way.
set(KLONDIKE_MANPAGE ${PROJECT_BINARY_DIR}/packaging/klondike.6.gz)
add_custom_command(OUTPUT ${KLONDIKE_MANPAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND gzip -n -9 -c ${PROJECT_SOURCE_DIR}/packaging/klondike.6 > ${KLONDIKE_MANPAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/klondike.6
  COMMENT "Compressing the manual page")
add_custom_target(package_changelog DEPENDS ${KLONDIKE_CHANGELOG} ${KLONDIKE_MANPAGE})
add_dependencies(klondike package_changelog)
install(FILES packaging/copyright ${KLONDIKE_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/klondike)
install(FILES ${KLONDIKE_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klondike)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Klondike developers")
set(CPACK_PACKAGE_CONTACT "The Klondike developers <developers@klondike.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solitaire card game: build the foundations from Ace to King")
set(CPACK_PACKAGE_DESCRIPTION "The classic patience game of seven columns, a stock and four foundations.
Every deal can be won and is graded into eighteen levels of difficulty that
follow the player's rating. One or three cards from the stock, standard or
timed scoring, hints, undo, an automatic finish, card styles, custom backs,
table backgrounds, several languages and win celebrations.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://klondike.org/solitaire)
# Depends from the libraries the binary links (dpkg-shlibdeps), and the fonts it draws text with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
