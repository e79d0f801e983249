# cmake --install: the program, its particle library, the data, and what a
# desktop needs to list and launch the game (entry, metadata, icons).
set(RW_APP_ID org.risewell.Risewell)
set(RW_DIST ${CMAKE_SOURCE_DIR}/dist)

install(TARGETS Risewell RUNTIME DESTINATION ${RW_INSTALL_GAMESDIR})
install(TARGETS Embervane LIBRARY DESTINATION ${RW_INSTALL_PRIVLIBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Data ${CMAKE_SOURCE_DIR}/DataLoc DESTINATION ${RW_INSTALL_DATAROOT})
install(FILES ${RW_DIST}/${RW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RW_DIST}/${RW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 64 128 256)
  install(FILES ${RW_DIST}/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${RW_APP_ID}.png)
endforeach()
