# How a source folder becomes a target, and the compiler settings that every target shares.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror)

# Both only make the build quicker, so both are optional.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options(-fuse-ld=mold)
endif()

# Parsing Qt's headers is most of a file's compile time, so they are parsed once for each kind of target.
set(rules_headers
    <QDate> <QDir> <QFile> <QHash> <QString> <QStringList> <QVariant>
    <algorithm> <array> <functional> <map> <memory> <optional> <variant> <vector>)
set(forms_headers ${rules_headers}
    <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox> <QLabel> <QLineEdit>
    <QPushButton> <QTableView>)

# fichero_headers(KIND HEADERS header... LINKS library...)
function(fichero_headers kind)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${kind}_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${kind}_headers PRIVATE ${ARG_LINKS})
    target_precompile_headers(${kind}_headers PRIVATE ${ARG_HEADERS})
endfunction()

fichero_headers(rules HEADERS ${rules_headers} LINKS Qt6::Core)
fichero_headers(forms HEADERS ${forms_headers} LINKS Qt6::Widgets)

# fichero_library(FOLDER KIND [LINKS library...] [USES library...])
#
# The sources directly in FOLDER as one library: `office/forms` becomes `office_forms`. KIND is `rules` for
# code without widgets, or `forms`. LINKS are passed on to whoever links the library; USES stay private.
function(fichero_library folder kind)
    cmake_parse_arguments(ARG "" "" "LINKS;USES" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM ${kind}_headers)
endfunction()
