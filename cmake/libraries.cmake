# A library made of the sources in one folder, but for its main.cpp. Headers are included by their
# path from the top of the repository; each library shows only its own folder under that path, so
# including a folder that is not among USES fails to compile.
function(tamsel_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATELY")
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(headers ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${headers}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${headers}/${folder} SYMBOLIC)

    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
endfunction()

function(tamsel_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
endfunction()

# Gives a library the header that flatc generates from a schema.
function(tamsel_schema name schema)
    find_program(FLATC flatc REQUIRED)
    cmake_path(GET schema STEM stem)
    set(folder ${PROJECT_BINARY_DIR}/generated)
    add_custom_command(
        OUTPUT ${folder}/${stem}_generated.h
        COMMAND ${FLATC} --cpp --scoped-enums --gen-object-api -o ${folder}
                ${PROJECT_SOURCE_DIR}/${schema}
        DEPENDS ${schema})
    target_sources(${name} PRIVATE ${folder}/${stem}_generated.h)
    target_include_directories(${name} SYSTEM PUBLIC ${folder})
endfunction()
