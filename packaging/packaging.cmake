# SPDX-License-Identifier: GPL-3.0-or-later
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

# What Debian asks of every package: the licences in machine-readable form, the changelog and
# a manual page for the executable, both compressed with gzip -9n (-n keeps the file's name
# and time out, so the same source gives the same bytes). The package is native (its version
# has no Debian revision), so its changelog is changelog.gz, not changelog.Debian.gz.
set(KALOZON_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kalozon)
find_program(KALOZON_GZIP_COMMAND gzip REQUIRED)
get_target_property(kalozon_executable kalozon OUTPUT_NAME)
set(kalozon_doc_build ${PROJECT_BINARY_DIR}/packaging)
# The changelog is written by hand, newest release first; the package tests check that its
# newest entry is the project's version.
add_custom_command(OUTPUT ${kalozon_doc_build}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/changelog changelog
    COMMAND ${KALOZON_GZIP_COMMAND} -9nf changelog
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    WORKING_DIRECTORY ${kalozon_doc_build} VERBATIM)
# The page's source has an ASCII name; it is installed under the executable's, which is what
# man looks it up by. The version in its footer is the project's.
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalozon.1.in ${kalozon_doc_build}/kalozon.1 @ONLY)
add_custom_command(OUTPUT ${kalozon_doc_build}/kalozon.1.gz
    COMMAND ${KALOZON_GZIP_COMMAND} -9nkf kalozon.1
    DEPENDS ${kalozon_doc_build}/kalozon.1
    WORKING_DIRECTORY ${kalozon_doc_build} VERBATIM)
add_custom_target(kalozon_package_docs ALL
    DEPENDS ${kalozon_doc_build}/changelog.gz ${kalozon_doc_build}/kalozon.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${kalozon_doc_build}/changelog.gz
        DESTINATION ${KALOZON_DOC_DIR})
install(FILES ${kalozon_doc_build}/kalozon.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME ${kalozon_executable}.1.gz)
# `man kalozon` finds the same page, through a link beside it.
file(MAKE_DIRECTORY ${kalozon_doc_build}/man1)
file(CREATE_LINK ${kalozon_executable}.1.gz ${kalozon_doc_build}/man1/kalozon.1.gz SYMBOLIC)
install(FILES ${kalozon_doc_build}/man1/kalozon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/installed_size.cmake)
include(CPack)
