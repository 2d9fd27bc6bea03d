# What makes Velmora7.scr a Windows screensaver beyond its code: the icon,
# the version record (from project(VERSION), written once), the manifest and
# the name Windows lists it by; and, when a certificate and key are given,
# an Authenticode signature. Never packed or compressed: antivirus tools
# flag packed screensavers.
set_target_properties(Velmora7 PROPERTIES SUFFIX ".scr")
set(VELMORA_RESOURCE_FOLDER ${PROJECT_SOURCE_DIR}/resources)
configure_file(resources/velmora.rc.in resources/velmora.rc @ONLY)
target_sources(Velmora7 PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources/velmora.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/resources/velmora.rc PROPERTIES
    OBJECT_DEPENDS "${VELMORA_RESOURCE_FOLDER}/velmora.ico;${VELMORA_RESOURCE_FOLDER}/velmora.manifest")

set(VELMORA_SIGN_CERTIFICATE "" CACHE FILEPATH "PEM certificate (chain) to sign Velmora7.scr with; unsigned when empty")
set(VELMORA_SIGN_KEY "" CACHE FILEPATH "PEM private key of the signing certificate")
if(VELMORA_SIGN_CERTIFICATE AND VELMORA_SIGN_KEY)
    add_custom_command(TARGET Velmora7 POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:Velmora7> -DCERTIFICATE=${VELMORA_SIGN_CERTIFICATE}
            -DKEY=${VELMORA_SIGN_KEY} -P ${PROJECT_SOURCE_DIR}/cmake/signprogram.cmake
        COMMENT "Signing Velmora7.scr"
        VERBATIM)
endif()
