# The Debian package: `cpack -G DEB` in a built tree makes tessaview_<version>_<arch>.deb from
# what `cmake --install` puts in place. dpkg-shlibdeps reads the programs and names the Debian
# packages of the libraries they link, Qt 6's among them, as the package's dependencies.

# Who makes the program and where it lives are kept with its other texts.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/tessaview.ini author_lines ENCODING UTF-8
     REGEX "^(Credit|EMail|Site)=")
foreach(line IN LISTS author_lines)
  string(REGEX MATCH "^([A-Za-z]+)=(.*)$" _ "${line}")
  set(author_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

set(CPACK_PACKAGE_NAME tessaview)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${author_Credit}")
set(CPACK_PACKAGE_CONTACT "${author_Credit} <${author_EMail}>")
# The package's long description, one line of the control file per line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Tessaview puts the directory of numbered 64x32 BMP tiles of an Arcanum"
       "\"Town Map\" back together: it orders the tiles by the number in their names,"
       "works out the grid, shows the map as one scrollable picture and saves it as"
       "one BMP file. Its interface is in Russian. The command-line tool"
       "tessaview-export does the same without a window.")
set(CPACK_STRIP_FILES ON)
# Pass the texts above to cpack as they are, quotes included.
set(CPACK_VERBATIM_VARIABLES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${author_Site}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A web page export copies Leaflet's script and style from Debian's package beside the page.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libjs-leaflet)
if(TESSAVIEW_GUI)
  # Qt loads its platform plugin (X11 or Wayland) at run time, where dpkg-shlibdeps cannot see
  # it, and the window program cannot start without one; Qt's own package only recommends it.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libjs-leaflet, qt6-qpa-plugins")
  # The stand-in for the windows' font at its metrics, Qt's dialogs in the user's language, and
  # Qt's Wayland platform, so that on a Wayland desktop the program is a Wayland client of its own
  # rather than an X11 one through XWayland.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n, qt6-wayland")
endif()

# The two files Debian asks of every package, in /usr/share/doc/tessaview: the copyright file in
# the machine-readable format, and the changelog, compressed without a name or time stamp (gzip
# -9n) so that every build gives the same bytes.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tessaview)
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  VERBATIM
)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${doc_dir})
# What lintian says wrongly of this package, each with its reason, where lintian looks for it.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tessaview)

include(CPack)
