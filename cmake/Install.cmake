# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the program (as the command "risewell"), its particle
# library, the data, the manual page, the licences, and what a desktop needs to
# list and launch the game (entry, metadata, icons).
set(RW_APP_ID org.risewell.risewell)
set(RW_DIST ${CMAKE_SOURCE_DIR}/dist)

# Lines between "if NAME" and "end NAME" markers (in a comment of the file's
# own kind) stay only when the variable NAME is not empty; the marker lines go.
function(rw_keep_if_set text_var)
  set(text "${${text_var}}")
  foreach(name RW_PROJECT_URL RW_BUG_URL)
    set(block "[^\n]*if ${name} [^\n]*\n(.*\n)[^\n]*end ${name} [^\n]*\n")
    if("${${name}}" STREQUAL "")
      string(REGEX REPLACE "${block}" "" text "${text}")
    else()
      string(REGEX REPLACE "${block}" "\\1" text "${text}")
    endif()
  endforeach()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# A file of dist/ with the addresses (RW_PROJECT_URL, RW_BUG_URL), the version
# and the install folders filled in.
set(RW_INSTALLED_DATA_FOLDER "${CMAKE_INSTALL_PREFIX}/${RW_INSTALL_DATAROOT}")
set(RW_INSTALLED_DOC_FOLDER "${CMAKE_INSTALL_FULL_DATADIR}/doc/risewell")
function(rw_configure_dist in out)
  file(READ ${RW_DIST}/${in} text)
  rw_keep_if_set(text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dist/${out} CONTENT "${text}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RW_DIST}/${in})
endfunction()
rw_configure_dist(${RW_APP_ID}.metainfo.xml.in ${RW_APP_ID}.metainfo.xml)
rw_configure_dist(risewell.6.in risewell.6)

install(TARGETS Risewell RUNTIME DESTINATION ${RW_INSTALL_GAMESDIR})
# Commands are lower case; the build keeps the target's name. Renamed after
# the install (and in the install manifest) so that --strip of install(TARGETS)
# still applies. The program was linked with the build tree's run path and the
# install's (Source/CMakeLists.txt): the installed one keeps only its own.
install(CODE "
  set(rw_games \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RW_INSTALL_GAMESDIR}\")
  file(RPATH_SET FILE \"\${rw_games}/Risewell\" NEW_RPATH \"\\\$ORIGIN/${RW_BIN_TO_LIB}\")
  file(RENAME \"\${rw_games}/Risewell\" \"\${rw_games}/risewell\")
  list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${RW_INSTALL_GAMESDIR}/Risewell\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${RW_INSTALL_GAMESDIR}/risewell\")
  message(STATUS \"Renamed: \${rw_games}/risewell\")")
install(TARGETS Embervane LIBRARY DESTINATION ${RW_INSTALL_PRIVLIBDIR})
# The folders' notes for developers (.keep, README.md) are no data.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Data ${CMAKE_SOURCE_DIR}/DataLoc DESTINATION ${RW_INSTALL_DATAROOT}
  PATTERN .keep EXCLUDE PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/dist/risewell.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/COPYING ${CMAKE_SOURCE_DIR}/COPYING.data ${RW_DIST}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/risewell)
install(FILES ${RW_DIST}/${RW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${RW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${RW_DIST}/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${RW_APP_ID}.png)
endforeach()
install(FILES ${RW_DIST}/icons/scalable.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${RW_APP_ID}.svg)
