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

# Registers every test of a test program for a process of its own as well (each test is then
# a ctest test named after it, as a developer may want for `ctest -R <test name>`); ./test
# leaves it off, as a process per test costs more than the tests themselves.
option(ORVANE_TEST_EACH_ALONE "Also run every test in a process of its own" OFF)

# Of each test program, one test in every this many runs alone in the sample run.
set(ORVANE_ALONE_SAMPLE_EVERY 10 CACHE STRING "One test in this many of each program runs alone in <program>_alone_sample")

# A test source costs several seconds before its first test, most of them reading the
# precompiled header and compiling again what gtest instantiates for every source: the
# sources of each test program are compiled together in ORVANE_TEST_UNITY_GROUPS groups
# (0: each alone). A source's group follows from its file name alone, so that a new source
# changes no other source's group. Sources of one group share their anonymous namespaces:
# a helper there needs a name that no other test source of its program uses (what two
# sources share goes to a header of their folder or of test_support/). A source named
# below is compiled alone (none is today).
set(ORVANE_TEST_UNITY_GROUPS 4 CACHE STRING "Groups in which each test program's sources are compiled (0: each alone)")
set(ORVANE_TEST_SOURCES_COMPILED_ALONE "")

# A test program named here is compiled a source at a time (none is today).
set(ORVANE_TEST_PROGRAMS_NOT_GROUPED "")

function(orvane_group_test_sources target)
  if(NOT ORVANE_TEST_UNITY_GROUPS GREATER 1 OR target IN_LIST ORVANE_TEST_PROGRAMS_NOT_GROUPED)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # The warning of a base class from an anonymous namespace (a fixture) is meant for headers:
  # in a group, every source is included as a header would be.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME)
    if(NOT name IN_LIST ORVANE_TEST_SOURCES_COMPILED_ALONE)
      string(MD5 hash "${name}")
      string(SUBSTRING "${hash}" 0 4 hash)
      math(EXPR group "0x${hash} % ${ORVANE_TEST_UNITY_GROUPS}")
      set_source_files_properties("${source}" PROPERTIES UNITY_GROUP ${group})
    endif()
  endforeach()
endfunction()

# orvane_test_program(<target> [ENVIRONMENT <VAR=value>...] [ALONE <gtest filter>])
#
# What every test program shares: the helpers of test_support/ with gtest, gmock and
# gtest_main; gtest and gmock from the precompiled header they all share; and its
# ctest tests, run with the environment given:
#   - <target>_in_one_process: all its tests in one process, in a shuffled order, twice: a
#     test that leaves behind a hook, a setting or a registration that another test trips
#     over fails here, at the latest in the second round, which runs after all of the first.
#     The seed is fixed so that a failure repeats; other orders: <target> --gtest_shuffle
#     --gtest_random_seed=N.
#   - <target>_alone_sample: a sample of its tests (one in ORVANE_ALONE_SAMPLE_EVERY, the
#     same ones each time), each in a process of its own: a test passes without what
#     another test left behind;
#   - the tests the ALONE filter names (those that change what a process cannot give back,
#     such as the names the toolkit's start registers) each in a process of their own, and
#     not in the one-process run; with ORVANE_TEST_EACH_ALONE, every test so.
function(orvane_test_program target)
  cmake_parse_arguments(ARG "" "ALONE" "ENVIRONMENT" ${ARGN})
  target_link_libraries(${target} PRIVATE orvane_test_support)
  target_precompile_headers(${target} REUSE_FROM orvane_test_precompiled)
  target_compile_definitions(${target} PRIVATE _REENTRANT)
  orvane_group_test_sources(${target})
  target_compile_options(${target} PRIVATE ${ORVANE_TEST_COMPILE_OPTIONS})
  if(ORVANE_TEST_EACH_ALONE OR ARG_ALONE)
    set(alone_filter "")
    if(ARG_ALONE AND NOT ORVANE_TEST_EACH_ALONE)
      set(alone_filter TEST_FILTER "${ARG_ALONE}")
    endif()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      ${alone_filter}
      PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  set(together "")
  if(ARG_ALONE)
    set(together "--gtest_filter=-${ARG_ALONE}")
  endif()
  # Without the times of an earlier run, ctest starts the programs with more sources first,
  # so that the longest run is not the last to start.
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources source_count)
  add_test(NAME ${target}_in_one_process
    COMMAND ${target} --gtest_shuffle --gtest_random_seed=1 --gtest_repeat=2 --gtest_brief=1 ${together})
  add_test(NAME ${target}_alone_sample
    COMMAND sh "${PROJECT_SOURCE_DIR}/test_support/run_sample_alone.sh" $<TARGET_FILE:${target}>
            "${ORVANE_ALONE_SAMPLE_EVERY}" "${ARG_ALONE}")
  set_tests_properties(${target}_in_one_process ${target}_alone_sample PROPERTIES
    ENVIRONMENT "${ARG_ENVIRONMENT}" COST ${source_count} TIMEOUT 1800)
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
