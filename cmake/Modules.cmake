# One static library per module folder. Sources are collected from the folder so that adding a
# class pair needs no build edit; CONFIGURE_DEPENDS re-globs on the next build.
function(fishing_module NAME DIR)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${DIR}/*.cpp)
    # A subfolder with its own CMakeLists.txt is a module of its own (engine/render/gl).
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${DIR}/*/CMakeLists.txt)
    foreach(file ${nested})
        get_filename_component(folder ${file} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    if(sources)
        add_library(${NAME} STATIC ${sources})
        target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    else()
        add_library(${NAME} INTERFACE)
        target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# One GoogleTest executable per folder under tests/.
function(fishing_test_suite NAME DIR)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${NAME} ${sources})
    target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
    gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "FISHING_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
