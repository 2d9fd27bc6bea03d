# wlroots' protocols come with its source package alone: the scripts fetch
# it and name the folder of its XML files in VELMORA_WLR_PROTOCOLS. Without
# them the build leaves out what speaks them.
if(DEFINED ENV{VELMORA_WLR_PROTOCOLS})
    set(VELMORA_WLR_PROTOCOLS "$ENV{VELMORA_WLR_PROTOCOLS}" CACHE PATH "wlroots' protocols, as XML files" FORCE)
endif()
find_program(VELMORA_WAYLAND_SCANNER wayland-scanner)
if(VELMORA_WLR_PROTOCOLS AND VELMORA_WAYLAND_SCANNER)
    enable_language(C)
endif()

# velmora_wlr_protocol(TARGET NAME RESULT): the client side of wlroots'
# protocol wlr-NAME-unstable-v1 compiled into TARGET, which includes
# "NAME-client.h"; RESULT says whether the build has the protocol.
function(velmora_wlr_protocol target name result)
    set(xml "${VELMORA_WLR_PROTOCOLS}/wlr-${name}-unstable-v1.xml")
    if(NOT VELMORA_WLR_PROTOCOLS OR NOT VELMORA_WAYLAND_SCANNER OR NOT EXISTS "${xml}")
        set(${result} OFF PARENT_SCOPE)
        return()
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}-protocol)
    add_custom_command(OUTPUT ${folder}/${name}-client.h ${folder}/${name}.c
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${VELMORA_WAYLAND_SCANNER} client-header ${xml} ${folder}/${name}-client.h
        COMMAND ${VELMORA_WAYLAND_SCANNER} private-code ${xml} ${folder}/${name}.c
        DEPENDS ${xml})
    target_sources(${target} PRIVATE ${folder}/${name}.c ${folder}/${name}-client.h)
    target_include_directories(${target} PRIVATE ${folder})
    set(${result} ON PARENT_SCOPE)
endfunction()
