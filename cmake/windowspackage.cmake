# The zip for Windows users, Velmora7-<version>-win64.zip: Velmora7.scr with
# its docs/ (the README's install steps among them), as `install` lays them.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Velmora7)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
install(FILES README.md DESTINATION docs)
include(CPack)
