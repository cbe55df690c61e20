# cmake --install: the program, and on free desktops its desktop entry, AppStream metainfo and themed icons.
include(GNUInstallDirs)

install(TARGETS ${QX_EXECUTABLE_NAME} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
    # A windowed program (no console) whose .exe shows the program icon in Explorer.
    set_target_properties(${QX_EXECUTABLE_NAME} PROPERTIES WIN32_EXECUTABLE ON)
    target_sources(${QX_EXECUTABLE_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src/resources/app_icon.rc)
endif()

if(UNIX AND NOT APPLE)
    set(QX_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/src/resources/desktop)
    set(QX_ICON_DIR ${PROJECT_SOURCE_DIR}/src/resources/icons)
    set(QX_DESKTOP_FILE ${QX_DESKTOP_DIR}/${QX_APP_ID}.desktop)
    # The metainfo names the site's pages, so a build for another site gets its own.
    set(QX_METAINFO_FILE ${PROJECT_BINARY_DIR}/${QX_APP_ID}.metainfo.xml)
    configure_file(${QX_DESKTOP_DIR}/${QX_APP_ID}.metainfo.xml.in ${QX_METAINFO_FILE} @ONLY)

    install(FILES ${QX_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${QX_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
        install(FILES ${QX_ICON_DIR}/app-icon-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${QX_APP_ID}.png)
    endforeach()
    install(FILES ${QX_ICON_DIR}/app-icon.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${QX_APP_ID}.svg)
endif()
