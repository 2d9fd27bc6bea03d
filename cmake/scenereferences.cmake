# Each scene's reference shader, bundled as mode + 3 (":/fragment4.glsl" to
# ":/fragment6.glsl"): each scene as it was before its per-pixel work was
# cut, with the bounded clock's fade added to Dawn's. The tests show that
# the cuts keep the picture, and velmora-bench --compare what they gain;
# both take them from resources/shaders/reference/, which the program never
# bundles. Defines velmora_scenereferences, objects to link beside the
# resources.

configure_file(${PROJECT_SOURCE_DIR}/resources/shaders/reference/dawn.glsl scenereferences/fragment5.glsl COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/shaders/reference/aurora.glsl scenereferences/fragment4.glsl COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/shaders/reference/sunset.glsl scenereferences/fragment6.glsl COPYONLY)
file(CONFIGURE OUTPUT scenereferences/scenereferences.qrc
    CONTENT "<RCC><qresource prefix=\"/\"><file>fragment4.glsl</file><file>fragment5.glsl</file><file>fragment6.glsl</file></qresource></RCC>\n")
add_library(velmora_scenereferences OBJECT ${CMAKE_CURRENT_BINARY_DIR}/scenereferences/scenereferences.qrc)
target_link_libraries(velmora_scenereferences PRIVATE Qt::Core)
