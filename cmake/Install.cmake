# cmake --install: the program, its desktop entry, its AppStream metainfo and its icon in the hicolor theme.
include(GNUInstallDirs)

set(QX_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/src/resources/desktop)
set(QX_ICON_DIR ${PROJECT_SOURCE_DIR}/src/resources/icons)
set(QX_DESKTOP_FILE ${QX_DESKTOP_DIR}/${QX_APP_ID}.desktop)
# The metainfo names the site's pages, so a build for another site gets its own.
set(QX_METAINFO_FILE ${PROJECT_BINARY_DIR}/${QX_APP_ID}.metainfo.xml)
configure_file(${QX_DESKTOP_DIR}/${QX_APP_ID}.metainfo.xml.in ${QX_METAINFO_FILE} @ONLY)

install(TARGETS ${QX_EXECUTABLE_NAME} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QX_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QX_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(QX_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size IN LISTS QX_ICON_SIZES)
    install(FILES ${QX_ICON_DIR}/app-icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QX_APP_ID}.png)
endforeach()
install(FILES ${QX_ICON_DIR}/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QX_APP_ID}.svg)
