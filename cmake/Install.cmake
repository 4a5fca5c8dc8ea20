# `cmake --install` and CPack: the game as a distribution installs it.
#
#   <prefix>/lib/pelvanto2/          the installation folder: the four programs
#                                    (kisa in Data) and the generated content
#   <prefix>/bin/pelvanto2           the career program, on PATH (also
#                                    pelvanto2-asetukset, pelvanto2-editori)
#   <prefix>/share/applications/     desktop entry
#   <prefix>/share/icons/hicolor/    the game's icon in every generated size
#   <prefix>/share/metainfo/         AppStream metainfo
#   <prefix>/share/man/man6/         manual page
#   <prefix>/share/doc/pelvanto2/    LICENSE, README
#
# The programs find their folder from their own path, so the commands on PATH
# are symbolic links into it. The installed folder is read-only to them: each
# player's data lives in $XDG_DATA_HOME/pelvanto2. The content is generated
# afresh into the installation, so nothing a developer played in build/game
# (saves, rosters, options, the portable marker) is ever installed.
include(GNUInstallDirs)

set(PELVANTO2_ID fi.pelvanto2.Pelvanto2)
set(game_dest ${CMAKE_INSTALL_LIBDIR}/pelvanto2)

install(CODE "
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${game_dest}\")
  message(STATUS \"Generating the content into \${dest}\")
  execute_process(COMMAND \"$<TARGET_FILE:content_generator>\" \"\${dest}\"
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"content generator failed: \${rc}\")
  endif()
")
install(TARGETS Pelvanto2 asetukset editori RUNTIME DESTINATION ${game_dest})
install(TARGETS kisa RUNTIME DESTINATION ${game_dest}/Data)

foreach(link pelvanto2:Pelvanto2 pelvanto2-asetukset:asetukset pelvanto2-editori:editori)
  string(REPLACE ":" ";" pair ${link})
  list(GET pair 0 name)
  list(GET pair 1 target)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH rel \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${game_dest}/${target}\")
    file(CREATE_LINK \"\${rel}\" \"\${bin}/${name}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${name} -> \${rel}\")
  ")
endforeach()

install(FILES dist/${PELVANTO2_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${PELVANTO2_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/pelvanto2.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelvanto2)
foreach(n 16 22 24 32 48 64 128 256)
  install(FILES ${GAME_DIR}/kuvat/kuvake/pelvanto2-${n}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps RENAME pelvanto2.png)
endforeach()

# CPack: a Debian package of the same layout.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelvanto2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pelvanto2 <pelvanto2@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drag-racing career game with a Finnish user interface")
set(CPACK_PACKAGE_DESCRIPTION "Pelvanto2 is a single-player drag-racing career game: buy and tune cars, race knock-out race days through seven series and keep your career going season after season.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs without their debugging symbols (a tenth of the size).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
include(CPack)
