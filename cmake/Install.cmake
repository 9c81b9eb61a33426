# `cmake --install` lays out a game that runs from its prefix. The programs look for their assets in
# share/plotmere beside their own bin/, so these two folders are fixed.
install(TARGETS plotmere plotmere-server RUNTIME DESTINATION bin)
# Players start the game as `make run` does, with the local data server beside it.
install(PROGRAMS scripts/run DESTINATION bin RENAME plotmere-local)

# The assets but for the build's own records and the desktop's icons, which go to the icon theme.
# Borrowed assets are a link, which would be copied as one.
set(installed_assets ${PLOTMERE_ASSETS_DIR})
if(PLOTMERE_ASSETS_FROM)
    file(REAL_PATH ${PLOTMERE_ASSETS_FROM} installed_assets)
endif()
install(DIRECTORY ${installed_assets}/ DESTINATION share/plotmere
    PATTERN ".*" EXCLUDE
    PATTERN desktop EXCLUDE)
install(DIRECTORY ${installed_assets}/desktop/hicolor DESTINATION share/icons)

# The desktop entry names the launcher by the prefix given at install time. It is written straight into
# the prefix: through a file of the build tree, two installs at once could each install the other's.
install(CODE "set(plotmere_desktop_entry \"${CMAKE_CURRENT_LIST_DIR}/plotmere.desktop.in\")")
install(CODE [[
    file(READ "${plotmere_desktop_entry}" entry)
    string(REPLACE "@prefix@" "${CMAKE_INSTALL_PREFIX}" entry "${entry}")
    set(installed_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/plotmere.desktop")
    message(STATUS "Installing: ${installed_entry}")
    file(WRITE "${installed_entry}" "${entry}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed_entry}")
]])

# The assets carry the work of these packages: their fonts as they are, and pictures and music made
# with their icon font, flags and sound font. Their licences come from the packages' own records.
set(plotmere_works fonts-roboto-unhinted fonts-play fonts-noto-cjk fonts-material-design-icons-iconfont
    iso-flags-svg timgm6mb-soundfont)
install(CODE "set(plotmere_works ${plotmere_works})")
install(CODE [[
    foreach(package IN LISTS plotmere_works)
        set(copyright /usr/share/doc/${package}/copyright)
        if(NOT EXISTS ${copyright})
            message(FATAL_ERROR "${copyright} is missing: the licence of ${package} cannot be installed")
        endif()
        file(INSTALL ${copyright} DESTINATION "${CMAKE_INSTALL_PREFIX}/share/doc/plotmere/licences"
            RENAME ${package})
    endforeach()
]])
