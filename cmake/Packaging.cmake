# The metainfo and the manual pages name where Kestrune is to be had
# (KESTRUNE_DOWNLOAD_URL); they are installed as configured here.
foreach(page org.kestrune.Kestrune.metainfo.xml kestrune.1 kestrune-report.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page} ${PROJECT_BINARY_DIR}/packaging/${page} @ONLY)
endforeach()

# Installation layout, the Debian package and the Windows installer.

# The programs install themselves (src/ui, src/cli); here the files around them.
if(TARGET kestrune)
  install(TARGETS kestrune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(WIN32)
    # The Qt DLLs, plugins and compiler runtime beside kestrune.exe, found
    # by windeployqt when the install runs. Proven by reading only: there is
    # no Qt for Windows on the project's Linux machines.
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
      qt_generate_deploy_app_script(TARGET kestrune OUTPUT_SCRIPT kestrune_deploy_script)
    else()
      qt_generate_deploy_app_script(TARGET kestrune FILENAME_VARIABLE kestrune_deploy_script)
    endif()
    install(SCRIPT ${kestrune_deploy_script})
  else()
    # The desktop: a menu entry, its icon, the type of settings files (known
    # by name only: they have no magic bytes) with Kestrune to open them, the
    # software centre's description and the manual page. The desktop file,
    # icon and metainfo carry the application's id, org.kestrune.Kestrune,
    # as QApplication::desktopFileName does.
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.kestrune.Kestrune.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrune.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME org.kestrune.Kestrune.svg)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrune-mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME kestrune.xml)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/org.kestrune.Kestrune.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/kestrune.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()
if(TARGET kestrune-report AND NOT WIN32)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/kestrune-report.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrune-report.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME kestrune-report)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.vnt")

# Values reach CPack as written here: NSIS commands keep their quotes and
# backslashes.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "kestrune")
set(CPACK_PACKAGE_VENDOR "Quenbury")
set(CPACK_PACKAGE_CONTACT "Kestrune developers <kestrune@kestrune.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See what a Red Alert rule set changes from the default rules")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${KESTRUNE_DOWNLOAD_URL}")

if(WIN32)
  # An NSIS installer (cpack -G NSIS, makensis): Program Files\Kestrune with
  # the programs in bin, a Start-menu folder with Kestrune and the
  # uninstaller, and .vnt and .vnp opening in kestrune.exe for the user who
  # installs (packaging/windows/FileAssociation.nsh). An installer built
  # without the window program has the Start-menu folder with the
  # uninstaller only, and associates nothing.
  set(CPACK_GENERATOR "NSIS")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kestrune")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_PACKAGE_NAME "Kestrune ${PROJECT_VERSION}")
  set(CPACK_NSIS_DISPLAY_NAME "Kestrune")
  set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  if(EXISTS ${KESTRUNE_ICO} OR TARGET kestrune_icon)
    set(CPACK_NSIS_MUI_ICON ${KESTRUNE_ICO})
    set(CPACK_NSIS_MUI_UNIICON ${KESTRUNE_ICO})
  endif()
  if(TARGET kestrune)
    set(CPACK_PACKAGE_EXECUTABLES "kestrune" "Kestrune")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\kestrune.exe")
  endif()
  set(CPACK_NSIS_DEFINES "!include \"${PROJECT_SOURCE_DIR}/packaging/windows/FileAssociation.nsh\"")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
  IfFileExists "$INSTDIR\bin\kestrune.exe" 0 +2
    Call KestruneAssociate]])
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "  Call un.KestruneUnassociate")
else()
  set(CPACK_GENERATOR "DEB")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION "games")
  # dpkg-shlibdeps adds the Qt, C and C++ runtime libraries the binaries link;
  # the platform plugins are loaded at run time, so they are named here.
  # The MIME, desktop and icon caches are brought up to date by the triggers
  # of shared-mime-info, desktop-file-utils and the icon theme.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4)")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
