# The translations the program carries in its resources, under :/i18n: its
# own (translations/velmora_<language>.ts) and, when VELMORA_QT_TRANSLATIONS
# names a folder of Qt's qtbase_<language>.qm or .ts, Qt's own for the same
# languages (the static Windows program has no system folder to take them
# from). The .ts files are compiled with the build machine's lrelease: a
# cross-built Qt brings none.
# Sets VELMORA_TRANSLATION_SOURCES, the compiled resource to link.

# The languages are the files present: adding one is adding its .ts file.
# English has one too, for the plural forms of its own texts.
file(GLOB VELMORA_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/velmora_*.ts)
set(VELMORA_LANGUAGES "")
foreach(ts ${VELMORA_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^velmora_" "" language ${name})
    list(APPEND VELMORA_LANGUAGES ${language})
endforeach()
set(VELMORA_QT_TRANSLATIONS "" CACHE PATH
    "Folder of Qt's qtbase_<language>.qm or .ts to embed (the static Windows build); empty: the system's at run time")

# The host Qt's own lrelease first: the one in PATH may be a chooser that
# picks another Qt, and a cross build's Qt folder has none.
set(VELMORA_LRELEASE_HINTS /usr/lib/qt${VELMORA_QT_MAJOR}/bin)
if(NOT CMAKE_CROSSCOMPILING)
    if(VELMORA_QT_MAJOR EQUAL 6)
        list(PREPEND VELMORA_LRELEASE_HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
    elseif(TARGET Qt5::qmake)
        get_target_property(VELMORA_QMAKE Qt5::qmake LOCATION)
        get_filename_component(VELMORA_QMAKE_FOLDER "${VELMORA_QMAKE}" DIRECTORY)
        list(PREPEND VELMORA_LRELEASE_HINTS ${VELMORA_QMAKE_FOLDER})
    endif()
endif()
find_program(VELMORA_LRELEASE NAMES lrelease PATHS ${VELMORA_LRELEASE_HINTS} NO_DEFAULT_PATH)
find_program(VELMORA_LRELEASE NAMES lrelease-qt${VELMORA_QT_MAJOR} lrelease)
if(NOT VELMORA_LRELEASE)
    message(FATAL_ERROR "lrelease not found: install qttools5-dev-tools, or set VELMORA_LRELEASE")
endif()

set(VELMORA_I18N_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(VELMORA_I18N_FILES "")
# Every translation compressed as tightly as zlib can: the resource
# compiler's own threshold leaves some of Qt's (Japanese, Korean, Chinese)
# as they are, a quarter of a megabyte more in the one Windows file. They
# are read once, at start-up.
set(VELMORA_I18N_FILE "<file compress=\"9\" threshold=\"0\">")

function(velmora_compile_translation ts qm)
    add_custom_command(OUTPUT ${VELMORA_I18N_FOLDER}/${qm}
        COMMAND ${VELMORA_LRELEASE} -silent ${ts} -qm ${VELMORA_I18N_FOLDER}/${qm}
        DEPENDS ${ts}
        COMMENT "Compiling ${qm}"
        VERBATIM)
    set(VELMORA_I18N_FILES "${VELMORA_I18N_FILES}${VELMORA_I18N_FILE}${qm}</file>\n" PARENT_SCOPE)
endfunction()

foreach(language ${VELMORA_LANGUAGES})
    velmora_compile_translation(${PROJECT_SOURCE_DIR}/translations/velmora_${language}.ts velmora_${language}.qm)
endforeach()
# Qt's own texts are English already.
set(VELMORA_QT_LANGUAGES ${VELMORA_LANGUAGES})
list(REMOVE_ITEM VELMORA_QT_LANGUAGES en)
if(VELMORA_QT_TRANSLATIONS)
    foreach(language ${VELMORA_QT_LANGUAGES})
        set(qm ${VELMORA_QT_TRANSLATIONS}/qtbase_${language}.qm)
        set(ts ${VELMORA_QT_TRANSLATIONS}/qtbase_${language}.ts)
        if(EXISTS ${qm})
            # Compiled translations are the same on every platform.
            configure_file(${qm} ${VELMORA_I18N_FOLDER}/qtbase_${language}.qm COPYONLY)
            string(APPEND VELMORA_I18N_FILES "${VELMORA_I18N_FILE}qtbase_${language}.qm</file>\n")
        elseif(EXISTS ${ts})
            velmora_compile_translation(${ts} qtbase_${language}.qm)
        else()
            message(FATAL_ERROR "VELMORA_QT_TRANSLATIONS: neither ${qm} nor ${ts} exists")
        endif()
    endforeach()
endif()

file(CONFIGURE OUTPUT ${VELMORA_I18N_FOLDER}/translations.qrc
    CONTENT "<RCC><qresource prefix=\"/i18n\">\n${VELMORA_I18N_FILES}</qresource></RCC>\n")
# The resource compiler's own rule depends on every file the collection
# names, so it runs after lrelease.
qt_add_resources(VELMORA_TRANSLATION_SOURCES ${VELMORA_I18N_FOLDER}/translations.qrc)
