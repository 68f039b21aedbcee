# What all of our code may include.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE glm::glm fmt::fmt)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every .cpp file under the given folders, so that a new file needs no line in any list.
function(add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC common)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_module(name FOLDERS ... [USES our targets...] [LIBRARIES other people's...])
function(add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "FOLDERS;USES;LIBRARIES")
    add_library(${target} STATIC)
    add_folders(${target} ${MODULE_FOLDERS})
    target_link_libraries(${target} PUBLIC ${MODULE_USES} PRIVATE ${MODULE_LIBRARIES})
endfunction()
