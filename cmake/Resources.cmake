# The target `resources` keeps the folder "Resources" beside the programs up to date. It runs with every
# build, since only the generators know what they make; with nothing to do it takes a moment.

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

add_custom_target(resources ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/Tools/build-resources
            ${PROJECT_SOURCE_DIR}/Resources ${PROJECT_BINARY_DIR}/Resources
    COMMENT "Updating the resources"
    VERBATIM)
