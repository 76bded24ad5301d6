# Each top-level folder is a layer, and includes name their layer: #include "Engine/Scene/Node.h".
# The source root is on no include path. A layer is reached through a link in the build tree that only
# its own targets and their dependants see, so an include that points upwards does not compile.

# mahjong_sources(<variable> <pattern>...)
# The sources below the current folder that match a pattern and belong to no target declared before.
function(mahjong_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    get_property(taken GLOBAL PROPERTY MAHJONG_TAKEN_SOURCES)
    list(REMOVE_ITEM sources ${taken})
    set_property(GLOBAL APPEND PROPERTY MAHJONG_TAKEN_SOURCES ${sources})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# mahjong_library(<name> SOURCES <pattern>... [PUBLIC <target>...] [PRIVATE <target>...])
# A static library of the layer whose folder declares it.
function(mahjong_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;PUBLIC;PRIVATE")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME layer)
    set(include_root ${PROJECT_BINARY_DIR}/include/${layer})
    if(NOT EXISTS ${include_root}/${layer})
        file(MAKE_DIRECTORY ${include_root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${layer} SYMBOLIC)
    endif()

    mahjong_sources(sources ${ARG_SOURCES})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# mahjong_program(<name> SOURCES <pattern>... LINK <target>...)
function(mahjong_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
    mahjong_sources(sources ${ARG_SOURCES})
    add_executable(${name} ${sources})
    add_dependencies(${name} resources)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
