# The Debian package, made by `cpack` in the release build:
# velmora7_<version>_amd64.deb. Beside the program it holds the hack where
# XScreenSaver looks for hacks, with the description of its settings, a
# theme for MATE's screensaver, a saver for xsecurelock, a systemd user unit
# that runs it on idle in a Wayland session (not enabled), and what Debian
# asks of every package: a copyright file, a changelog and a manual page.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

set(VELMORA_PACKAGE_BUILD ${CMAKE_CURRENT_BINARY_DIR}/debianpackage)
file(MAKE_DIRECTORY ${VELMORA_PACKAGE_BUILD})
# XScreenSaver finds its hacks in its own folder; the link keeps one program.
file(CREATE_LINK ../../bin/Velmora7 ${VELMORA_PACKAGE_BUILD}/velmora7 SYMBOLIC)
install(FILES ${VELMORA_PACKAGE_BUILD}/velmora7 DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
install(FILES packaging/linux/velmora7.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
# MATE's screensaver runs hacks from XScreenSaver's folder alone, named by a
# desktop entry in its own; xsecurelock runs savers from its own folder.
install(FILES packaging/linux/velmora7-screensaver.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers RENAME velmora7.desktop)
install(PROGRAMS packaging/linux/saver_velmora7 DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xsecurelock)
install(FILES packaging/linux/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/linux/velmora7-idle.service DESTINATION lib/systemd/user)

set(CPACK_PACKAGE_CONTACT "Velmora7 maintainers <maintainers@users.noreply.c-seed-e302860f.example>")
# The changelog and the manual page take the version and the maintainer from
# here; Debian keeps them compressed, without a time stamp, so builds match.
foreach(source changelog Velmora7.1)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/${source}.in ${VELMORA_PACKAGE_BUILD}/${source} @ONLY)
    execute_process(COMMAND gzip -9nc ${VELMORA_PACKAGE_BUILD}/${source}
        OUTPUT_FILE ${VELMORA_PACKAGE_BUILD}/${source}.gz)
endforeach()
install(FILES ${VELMORA_PACKAGE_BUILD}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${VELMORA_PACKAGE_BUILD}/Velmora7.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora7)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated scenes drawn by the graphics card, as a screensaver")
# CPack puts the summary first, as the synopsis.
set(CPACK_PACKAGE_DESCRIPTION "Velmora7 draws one of three scenes with OpenGL shaders: Aurora, curtains of
light over still water; Dawn, calm water at daybreak; Sunset, a glide over
moving waves towards the sun. It runs as a hack of XScreenSaver, as a theme
of MATE's screensaver, as a saver of xsecurelock, inside any X window, full
screen on X and on Wayland (above panels where the compositor has the layer
shell, started by an idle daemon such as swayidle), or shows its settings
to choose the scene.")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its Wayland platform and layer-shell-qt's shell integration as
# plugins, which shlibdeps cannot see; the plugins come with the Qt the
# program is built with.
if(VELMORA_QT_MAJOR EQUAL 6)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS qtwayland5)
endif()
if(VELMORA_LAYER_SHELL)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", layer-shell-qt")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "mate-screensaver, xsecurelock, swayidle")
include(CPack)
