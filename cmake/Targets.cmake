# Programs and tests find the assets at ../assets, seen from their own folder.
set(PLOTMERE_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# The C++ files under the given folders, but for the entry points of programs.
function(plotmere_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# plotmere_library(name FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
# Headers are included by their path from src/ or tools/.
function(plotmere_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    plotmere_sources(sources ${arg_FOLDERS})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" root ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# plotmere_program(name library...): build/bin/name, from the main.cpp of the current folder.
function(plotmere_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# plotmere_tests(name FOLDERS folder... LIBRARIES library... [PROPERTIES property value...]): build/tests/name,
# whose tests have the properties given.
function(plotmere_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES;PROPERTIES")
    plotmere_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(NOT PLOTMERE_SANITIZE)
        # Tests spend their time in the libraries; optimising their own code only slows the build.
        target_compile_options(${name} PRIVATE -O0)
    endif()
    add_dependencies(${name} authored_assets)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${arg_PROPERTIES} FIXTURES_REQUIRED temporaryFolder)
endfunction()

# Runs the tests added so far in the current folder between the two checks of the temporary folder, which
# tests/CMakeLists.txt adds; plotmere_tests does as much for its own.
function(plotmere_check_temporary_folder)
    get_directory_property(tests TESTS)
    list(FILTER tests EXCLUDE REGEX "^temporary-folder\\.")
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED temporaryFolder)
    endif()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(plotmere_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
