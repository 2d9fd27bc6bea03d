# Each scene's reference shader, bundled as mode + 3 (":/fragment4.glsl" to
# ":/fragment6.glsl"): Aurora and Sunset as they were before their per-pixel
# work was cut, Dawn with its sky shortcut switched off. The tests show that
# the cuts keep the picture, and velmora-bench --compare what they gain.
# Defines velmora_scenereferences, objects to link beside the resources.

set(DAWN_SHADER ${PROJECT_SOURCE_DIR}/resources/shaders/fragment2.glsl)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DAWN_SHADER})
file(READ ${DAWN_SHADER} DAWN_SOURCE)
string(FIND "${DAWN_SOURCE}" "\n#ifndef DAWN_SHADE_ALL_WATER\n" DAWN_SWITCH)
if(NOT DAWN_SOURCE MATCHES "^#version 130\n" OR DAWN_SWITCH EQUAL -1)
    message(FATAL_ERROR "${DAWN_SHADER}: the reference needs the version line first and the DAWN_SHADE_ALL_WATER switch")
endif()
string(REPLACE "#version 130\n" "#version 130\n#define DAWN_SHADE_ALL_WATER\n" DAWN_SOURCE "${DAWN_SOURCE}")
file(CONFIGURE OUTPUT scenereferences/fragment5.glsl CONTENT "${DAWN_SOURCE}" @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/tests/scenes/aurora-reference.glsl scenereferences/fragment4.glsl COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/tests/scenes/sunset-reference.glsl scenereferences/fragment6.glsl COPYONLY)
file(CONFIGURE OUTPUT scenereferences/scenereferences.qrc
    CONTENT "<RCC><qresource prefix=\"/\"><file>fragment4.glsl</file><file>fragment5.glsl</file><file>fragment6.glsl</file></qresource></RCC>\n")
add_library(velmora_scenereferences OBJECT ${CMAKE_CURRENT_BINARY_DIR}/scenereferences/scenereferences.qrc)
target_link_libraries(velmora_scenereferences PRIVATE Qt::Core)
