# What all of our code may include.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE glm::glm fmt::fmt)

# Precompiled headers halve the time of a small file. The variable PRECOMPILED picks the set, and
# with it the optimisation, for the targets after it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
function(add_precompiled name optimisation)
    add_library(precompiled_${name} OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(precompiled_${name} PRIVATE common)
    target_precompile_headers(precompiled_${name} PRIVATE ${ARGN})
    if(UPDRAFT_SANITIZE AND optimisation STREQUAL -O2)
        set(optimisation -O1)
    endif()
    target_compile_options(precompiled_${name} PRIVATE ${optimisation})
endfunction()

set(core_headers
    <algorithm> <array> <filesystem> <functional> <map> <memory> <optional> <span> <string> <unordered_map> <vector>
    <platform/core/Data.h> <platform/core/Error.h> <platform/core/Log.h> <platform/core/Math.h> <platform/core/Random.h>)
set(scene_headers ${core_headers}
    <platform/content/Content.h> <platform/scene/Component.h> <platform/scene/Event.h> <platform/scene/Search.h>)
# Frames spend their time in the platform. The game's rules are many and light, and tests only call things.
add_precompiled(core -O2 ${core_headers})
add_precompiled(scene -O2 ${scene_headers})
add_precompiled(game -O1 ${scene_headers})
add_precompiled(tests -O0 ${scene_headers} <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
set(PRECOMPILED scene)

# Gives a target every .cpp file under the given folders, so that a new file needs no line in any list.
function(add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC common)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:precompiled_${PRECOMPILED},COMPILE_OPTIONS>)
    target_precompile_headers(${target} REUSE_FROM precompiled_${PRECOMPILED})
endfunction()

# add_module(name FOLDERS ... [USES our targets...] [LIBRARIES other people's...])
function(add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "FOLDERS;USES;LIBRARIES")
    add_library(${target} STATIC)
    add_folders(${target} ${MODULE_FOLDERS})
    target_link_libraries(${target} PUBLIC ${MODULE_USES} PRIVATE ${MODULE_LIBRARIES})
endfunction()
