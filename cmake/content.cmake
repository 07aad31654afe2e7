# Packs every Lua source into its content file: content/index.lua into Tamsel_index.unit,
# content/Pat1/Pat1_S6A.lua into Pat1/Tamsel_Pat1_S6A.unit.

set(sound_store ${PROJECT_BINARY_DIR}/sounds)
file(GLOB_RECURSE kit_files CONFIGURE_DEPENDS ${kit}/*.lua)

function(tamsel_unit source output)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE shown)
    add_custom_command(
        OUTPUT ${output}
        COMMAND pack content/kit ${pictures} ${sound_store} ${shown} ${output}
        DEPENDS pack ${source} ${kit_files} ${pictures}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing ${shown}")
endfunction()

file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content
     content/*.lua content/Pat*/*.lua)
foreach(source IN LISTS sources)
    string(REGEX REPLACE "([^/]+)\\.lua$" "Tamsel_\\1.unit" file ${source})
    tamsel_unit(${PROJECT_SOURCE_DIR}/content/${source} ${content_folder}/${file})
    list(APPEND units ${content_folder}/${file})
endforeach()
add_custom_target(content ALL DEPENDS ${units})
