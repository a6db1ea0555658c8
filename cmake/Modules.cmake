# One static library per module; its sources are every .cpp in its folders, so adding a file
# needs no edit here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# Every .cpp under the given folders of the current source directory.
function(toyeggs_sources out)
  set(sources "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(toyeggs_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  toyeggs_sources(sources ${ARG_DIRS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A test program per folder under tests/, each case registered with ctest. LABEL e2e marks
# tests that run the real binary (the sanitizer run leaves them out).
function(toyeggs_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "DIRS;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  # Over the run's default only for programs whose cases play many levels.
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  toyeggs_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_LABEL} ${timeout})
endfunction()
