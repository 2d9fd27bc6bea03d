# The zip for Windows users, Velmora7-<version>-win64.zip: Velmora7.scr with
# its docs/ (the README's install steps among them), as `install` lays them.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Velmora7)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
install(FILES README.md DESTINATION docs)
include(CPack)

# The MSI for administrators, Velmora7-<version>-win64.msi: the program and
# docs/ as `install` lays them, signed as the program is.
set(VELMORA_INSTALLER ${PROJECT_BINARY_DIR}/Velmora7-${PROJECT_VERSION}-win64.msi)
set(VELMORA_INSTALLER_ROOT ${PROJECT_BINARY_DIR}/installer-root)
file(GLOB_RECURSE VELMORA_DOCUMENTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*)
add_custom_command(OUTPUT ${VELMORA_INSTALLER}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELMORA_INSTALLER_ROOT}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${VELMORA_INSTALLER_ROOT}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
        -DPROGRAM=${VELMORA_INSTALLER_ROOT}/Velmora7.scr -DDOCS=${VELMORA_INSTALLER_ROOT}/docs -DOUTPUT=${VELMORA_INSTALLER}
        -DCERTIFICATE=${VELMORA_SIGN_CERTIFICATE} -DKEY=${VELMORA_SIGN_KEY}
        -P ${PROJECT_SOURCE_DIR}/cmake/windowsinstaller.cmake
    DEPENDS Velmora7 ${VELMORA_DOCUMENTS} README.md packaging/windows/Velmora7.wxs cmake/windowsinstaller.cmake
        render/scenetable.h resources/velmora.ico
    COMMENT "Building Velmora7-${PROJECT_VERSION}-win64.msi"
    VERBATIM)
add_custom_target(msi DEPENDS ${VELMORA_INSTALLER})
