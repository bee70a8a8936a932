# One static library per module, its sources globbed from its folder, so
# adding a file needs no CMake edit. DEPS are passed on to whatever links
# the module; PRIVATE_DEPS (SDL, SQLite, the JVM) are the module's own:
# their include paths and flags stop here, so code above the platform
# cannot build against them by accident.
function(bingo_module name dir)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    # Nothing is compiled, so a private dependency has nothing to serve.
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${BINGO_WARNINGS})
  endif()
endfunction()

# One test binary per subsystem, its sources globbed from its folder.
function(bingo_test name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  bingo_test_binary(${name} SOURCES ${srcs} DEPS ${T_DEPS})
endfunction()

# A test binary of the given sources.
function(bingo_test_binary name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} bingo_test_support GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${BINGO_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    BINGO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    BINGO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(props TIMEOUT 300)
  if(BINGO_TEST_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${BINGO_TEST_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
