# Build conventions shared by every folder of the project.

add_compile_options(-Wall -Wextra)
if(ORVANE_WERROR)
  add_compile_options(-Werror)
endif()

if(ORVANE_SANITIZE)
  set(ORVANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${ORVANE_SANITIZER_FLAGS})
  add_link_options(${ORVANE_SANITIZER_FLAGS})
endif()

# Compile options added after the build type's for the test programs' own sources (./test
# compiles them unoptimized, while the library code they test keeps its optimization).
set(ORVANE_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options added for the test programs' own sources")

# orvane_test_program(<target> [ENVIRONMENT <VAR=value>...])
#
# What every test program shares: the helpers of test_support/ with gtest, gmock and
# gtest_main; gtest and gmock parsed once per program into a precompiled header; and its
# ctest tests, run with the environment given:
#   - each test in a process of its own, so that no test sees what another left behind;
#   - <target>_in_one_process: all of them in one process, in a shuffled order, twice, as a
#     developer runs the program by hand; a test that leaves behind a hook, a setting or a
#     registration that another test trips over fails here. The seed is fixed so that a
#     failure repeats; other orders: <target> --gtest_shuffle --gtest_random_seed=N.
function(orvane_test_program target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  target_link_libraries(${target} PRIVATE orvane_test_support)
  target_precompile_headers(${target} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  target_compile_options(${target} PRIVATE ${ORVANE_TEST_COMPILE_OPTIONS})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  add_test(NAME ${target}_in_one_process
    COMMAND ${target} --gtest_shuffle --gtest_random_seed=1 --gtest_repeat=2 --gtest_brief=1)
  set_tests_properties(${target}_in_one_process PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()

# orvane_library(<name> [INCLUDE_ROOT <dir>] [DEPENDS <libraries>...] [TEST_DEPENDS <libraries>...]
#                [TEST_ENVIRONMENT <VAR=value>...])
#
# Makes the static library <name> from the .cpp files of the calling folder, and, when
# tests are on, the test program <name>_tests from the .cpp files of its tests/ folder.
# Code includes a library's headers by folder ("objects/Ov_Value.h"): INCLUDE_ROOT is
# the directory those paths start from (default: the parent of the calling folder).
function(orvane_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "DEPENDS;TEST_DEPENDS;TEST_ENVIRONMENT" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    get_filename_component(ARG_INCLUDE_ROOT "${CMAKE_CURRENT_SOURCE_DIR}" DIRECTORY)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${ARG_INCLUDE_ROOT}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    # A folder whose first files are still to come (or that holds headers only).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${ARG_INCLUDE_ROOT}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()

  if(ORVANE_TESTS AND IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/tests")
    file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPENDS})
      orvane_test_program(${name}_tests ENVIRONMENT ${ARG_TEST_ENVIRONMENT})
    endif()
  endif()
endfunction()

if(ORVANE_FUZZ)
  # Coverage instrumentation for every library the fuzz targets reach.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The environment of the tests that open windows on a virtual X server. Mesa's software
# rasterizer starts a worker thread per core; LeakSanitizer's stop-the-world tracer crashes
# on them on machines with many cores, so the rasterizer draws on the calling thread. The
# suppressions cover what the display libraries keep for the life of the process.
set(ORVANE_DISPLAY_TEST_ENVIRONMENT
    LP_NUM_THREADS=0
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/winapi/tests/sdl_libraries.lsan.supp)
