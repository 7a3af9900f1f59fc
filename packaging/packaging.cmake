# Everything that makes ΚΑΛΟΖΩΝ a desktop program once installed (menu entry, icons, the
# software centre's description) and the Debian package that carries it: `make package`.
# Included from the top-level CMakeLists.txt after the program's own install rule.

set(KALOZON_ICON_SIZES 16 22 24 32 48 64 128 256)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KALOZON_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KALOZON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalozon.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kalozon)
foreach(size IN LISTS KALOZON_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/kalozon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KALOZON_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/kalozon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KALOZON_APP_ID}.svg)

# The Debian package. dpkg-shlibdeps finds the libraries the executable links; the Wayland
# platform plugin is loaded at run time, so no library scan can find it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalozon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program in Greek that teaches healthy eating")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(KALOZON_MAINTAINER "ΚΑΛΟΖΩΝ developers <developers@kalozon.gr>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(CPACK_PACKAGE_CONTACT ${KALOZON_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KALOZON_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake)
include(CPack)
