# Builds the Windows package for administrators, an MSI, with Debian's wixl
# from packaging/windows/Velmora7.wxs: the build's msi target, and the tests'
# own packages of other versions.
#   cmake -DSOURCE=<source tree> -DVERSION=1.2.3 -DPROGRAM=Velmora7.scr -DDOCS=<docs folder>
#         -DOUTPUT=Velmora7-1.2.3-win64.msi [-DCERTIFICATE=cert.pem -DKEY=key.pem] -P windowsinstaller.cmake
foreach(tool wixl wixl-heat msibuild msiinfo)
    string(MAKE_C_IDENTIFIER ${tool} name)
    find_program(${name} ${tool})
    if(NOT ${name})
        message(FATAL_ERROR "${tool} is not installed (packages wixl and msitools)")
    endif()
endforeach()
set(wxs ${SOURCE}/packaging/windows/Velmora7.wxs)
file(READ ${wxs} source)

# One product code per version, made from the upgrade code: a rebuilt
# package of the same version is the same product, never a second one.
string(REGEX MATCH "UpgradeCode=\"([0-9A-F-]+)\"" found "${source}")
string(UUID product NAMESPACE ${CMAKE_MATCH_1} NAME ${VERSION} TYPE SHA1 UPPER)

# wixl finds sources only by relative paths, so everything is gathered in
# one work folder beside the output.
set(work ${OUTPUT}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/scenes)
file(COPY ${PROGRAM} ${SOURCE}/resources/velmora.ico DESTINATION ${work})
get_filename_component(programName ${PROGRAM} NAME)
file(COPY ${DOCS}/ DESTINATION ${work}/docs)

# Everyone's Velmora.ini, one for each scene in the program's own table
# (mode order), as the program writes the file.
file(STRINGS ${SOURCE}/render/scenetable.h entries REGEX "QT_TRANSLATE_NOOP\\(\"Scene\", \"[A-Za-z]+\"\\)")
set(mode 0)
set(scenes)
foreach(entry IN LISTS entries)
    string(REGEX MATCH "\"Scene\", \"([A-Za-z]+)\"" found "${entry}")
    set(scene ${CMAKE_MATCH_1})
    if(NOT source MATCHES "Id=\"${scene}ForEveryone\"")
        message(FATAL_ERROR "${wxs} has no ${scene}ForEveryone component")
    endif()
    file(WRITE ${work}/scenes/${scene}.ini "[General]\r\nMode=${mode}\r\n")
    list(APPEND scenes ${scene})
    math(EXPR mode "${mode} + 1")
endforeach()

file(GLOB_RECURSE documents RELATIVE ${work}/docs ${work}/docs/*)
list(SORT documents)
string(REPLACE ";" "\n" documents "${documents}")
# Every component a 64-bit one, as the package's own are.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${documents}"
                COMMAND ${wixl_heat} -p "" --directory-ref DocsFolder --component-group Documentation --var var.Docs
                OUTPUT_VARIABLE fragment RESULT_VARIABLE listed)
string(REPLACE "Guid=\"*\"" "Guid=\"*\" Win64=\"yes\"" fragment "${fragment}")
file(WRITE ${work}/documentation.wxs "${fragment}")

execute_process(COMMAND ${wixl} -a x64 -D Version=${VERSION} -D ProductCode=${product} -D Program=${programName}
                    -D Icon=velmora.ico -D SceneFiles=scenes -D Docs=docs -o package.msi ${wxs} documentation.wxs
                WORKING_DIRECTORY ${work} RESULT_VARIABLE built)
if(NOT listed EQUAL 0 OR NOT built EQUAL 0)
    message(FATAL_ERROR "wixl could not build ${OUTPUT}")
endif()

# The condition each scene's file is installed on: a first install given
# its scene, never a second install of the same version, which changes
# nothing; on removal every one holds, or a file installed with SCENE would
# stay behind.
foreach(scene IN LISTS scenes)
    execute_process(COMMAND ${msibuild} package.msi -q
                        "UPDATE `Component` SET `Condition` = '(NOT Installed AND SCENE ~= \"${scene}\") OR REMOVE ~= \"ALL\"' WHERE `Component` = '${scene}ForEveryone'"
                    WORKING_DIRECTORY ${work} RESULT_VARIABLE updated)
    if(NOT updated EQUAL 0)
        message(FATAL_ERROR "msibuild could not set the condition of ${scene}ForEveryone")
    endif()
endforeach()

# SCENE reaches the installation's server side even when Group Policy
# installs for users who are not administrators.
execute_process(COMMAND ${msiinfo} export package.msi Property WORKING_DIRECTORY ${work} OUTPUT_VARIABLE properties)
string(REGEX MATCH "SecureCustomProperties\t([^\r\n]*)" found "${properties}")
execute_process(COMMAND ${msibuild} package.msi -q
                    "UPDATE `Property` SET `Value` = '${CMAKE_MATCH_1};SCENE' WHERE `Property` = 'SecureCustomProperties'"
                WORKING_DIRECTORY ${work} RESULT_VARIABLE updated)
if(NOT found OR NOT updated EQUAL 0)
    message(FATAL_ERROR "msibuild could not make SCENE a secure property")
endif()

if(CERTIFICATE AND KEY)
    set(PROGRAM ${work}/package.msi)
    include(${CMAKE_CURRENT_LIST_DIR}/signprogram.cmake)
endif()
file(RENAME ${work}/package.msi ${OUTPUT})
file(REMOVE_RECURSE ${work})
