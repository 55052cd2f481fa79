# Three precompiled headers serve the whole tree: pch_core, pch_widgets and pch_tests.
function(zeva_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "// For targets that have no source of their own.\n")
set(core_headers
    <algorithm> <array> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <ranges> <string> <vector>
    <QCoreApplication> <QDateTime> <QDebug> <QDir> <QHash> <QJsonArray> <QJsonObject> <QObject> <QPointer> <QVariant>)
set(widget_headers ${core_headers} <QApplication> <QBoxLayout> <QLabel> <QMouseEvent> <QPainter> <QWidget>)
zeva_precompiled_header(pch_core HEADERS ${core_headers} USES Qt6::Core)
zeva_precompiled_header(pch_widgets HEADERS ${widget_headers} USES Qt6::Widgets)
zeva_precompiled_header(pch_tests HEADERS ${widget_headers} <gmock/gmock.h> <gtest/gtest.h>
    USES Qt6::Widgets GTest::gmock)

# zeva_room(NAME [WIDGETS] [USES library...])
# The static library of this folder: every source below it but a main.cpp and the "module" folders.
function(zeva_room name)
    cmake_parse_arguments(arg "WIDGETS" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/module/[^/]*$|/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # Otherwise a header that is new since the last build would not be given to moc.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/ZVCloud/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# zeva_module(NAME FOLDER [USES library...])
# A library that zv::loadModule opens on first use, so that what it links does not slow start-up.
# It sees the platform's headers but must not link a room, whose single instances it would duplicate.
function(zeva_module name folder)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES
        AUTOMOC ON PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${ZEVA_MODULE_DIR})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE Qt6::Core ${arg_USES})
    install(TARGETS ${name} LIBRARY DESTINATION ${ZEVA_MODULE_DIR})
    set_property(GLOBAL APPEND PROPERTY ZEVA_MODULES ${name})
endfunction()
