# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the package (CPACK_POST_BUILD_SCRIPTS). CPack's Debian
# generator adds up the sizes of the packaged files following links, so the link kalozon
# counted the whole program a second time. This sets Installed-Size as dpkg-gencontrol counts
# it: each regular file's size rounded up to a KiB, one KiB for every other entry (links,
# folders), the DEBIAN control folder left out; then packs the package again.
find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${DPKG_DEB} -R ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    set(kib 1) # the root folder
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        if(IS_SYMLINK ${tree}/${entry} OR IS_DIRECTORY ${tree}/${entry})
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE ${tree}/${entry} bytes)
            math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${kib}" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zgzip -b ${tree} ${deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
