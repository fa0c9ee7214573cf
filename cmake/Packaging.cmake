# Installation layout and the Debian package.

# The programs install themselves (src/ui, src/cli); here the files around them.
if(TARGET kestrune)
  install(TARGETS kestrune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrune.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrune.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
if(TARGET kestrune-report)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrune-report.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.vnt")

set(CPACK_PACKAGE_NAME "kestrune")
set(CPACK_PACKAGE_VENDOR "Quenbury")
set(CPACK_PACKAGE_CONTACT "Kestrune developers <kestrune@kestrune.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See what a Red Alert rule set changes from the default rules")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kestrune.org/")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# dpkg-shlibdeps adds the Qt, C and C++ runtime libraries the binaries link;
# the platform plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
