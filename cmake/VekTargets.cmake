# Helpers that keep every folder's CMakeLists.txt to a line or two.
#
#   vek_add_subdirectories()          adds every direct subfolder that has a CMakeLists.txt
#   vek_library(<name> [DEPS ...])    library vek_<name> from the folder's *.cpp
#   vek_test(<name> [DEPS ...] [PROPERTIES <ctest property> <value> ...])
#                                     test binary vek_<name>_tests from the folder's *.cpp
#   vek_bench(<name> [DEPS ...])      Google Benchmark program vek_<name>_bench
#   vek_fuzz(<name> SOURCES ... [DEPS ...])
#                                     libFuzzer target vek_<name>_fuzz (preset "fuzz") and, in
#                                     every build, the test vek_<name>_fuzz_replay that runs each
#                                     input of the folder's corpus/<name>/ once
#
# Sources are globbed (non-recursive, re-checked at build time), so adding a file
# to a folder needs no CMake edit. Folder names with a slash (battle/core) become
# underscores in target names (vek_battle_core).

set(VEK_ROOT ${CMAKE_SOURCE_DIR})
set(VEK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
include(${CMAKE_CURRENT_LIST_DIR}/VekLayers.cmake)

function(vek_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Battle determinism: plain IEEE-754, no fused multiply-add contraction. Every compile of
# the tree takes these, a target that does without vek_apply_options too: arm64 has fused
# multiply-add in its base instruction set (x86-64 has not), so a contracting compile
# gives other numbers there. The test floatcheck.tree holds it.
set(VEK_FP_OPTIONS -ffp-contract=off -fno-fast-math)

# Compile options shared by every target of the project.
function(vek_apply_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
    ${VEK_FP_OPTIONS}
    # GCC 12 at -O2 and -O3 reports false -Wrestrict, -Warray-bounds, -Wstringop-* and
    # -Wmaybe-uninitialized hits inside inlined std::string, std::vector and std::variant code
    # (a temporary variant holding a string, moved into a vector, is "maybe uninitialized").
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-maybe-uninitialized>")
  if(VEK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC ${VEK_ROOT} ${VEK_ROOT}/src ${VEK_GENERATED_DIR})
endfunction()

# Most of a file's compile time is the standard library's and the tree's headers (and a
# test's, the test framework's): compiling a folder's files a few at a time parses them
# once per batch, which takes about a third of the time. What that asks of a folder's
# files: CONTRIBUTING.md.
function(vek_compile_in_batches target batch_size)
  if(VEK_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch_size})
    # GCC takes a type in a source's anonymous namespace for one in a header once the
    # source is included by a batch file.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

function(vek_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;SOURCES" ${ARGN})
  string(REPLACE "/" "_" target_name "vek_${name}")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  if(sources)
    add_library(${target_name} STATIC ${sources})
    vek_apply_options(${target_name})
    vek_compile_in_batches(${target_name} 16)
    target_link_libraries(${target_name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target_name} INTERFACE)
    target_include_directories(${target_name} INTERFACE ${VEK_ROOT} ${VEK_ROOT}/src ${VEK_GENERATED_DIR})
    target_link_libraries(${target_name} INTERFACE ${ARG_DEPS})
  endif()
  vek_register_library(${target_name})
endfunction()

function(vek_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;PROPERTIES" ${ARGN})
  string(REPLACE "/" "_" target_name "vek_${name}_tests")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  if(NOT sources)
    # A test folder whose first file is still being written must not break the tree.
    message(STATUS "${target_name}: no sources yet, skipped")
    return()
  endif()
  # One list of the leaks the checker is to pass over, for every test program; kept out of
  # the batches so that no test file's names meet it.
  set(leak_suppressions ${VEK_ROOT}/tests/LeakSuppressions.cpp)
  set_source_files_properties(${leak_suppressions} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  add_executable(${target_name} ${sources} ${leak_suppressions})
  vek_apply_options(${target_name})
  # Most of a sanitized test file's compile time is the optimiser's, and a test's own code
  # runs once; the code under test is the libraries', optimised as the build type says.
  target_compile_options(${target_name} PRIVATE ${VEK_TEST_COMPILE_OPTIONS})
  vek_compile_in_batches(${target_name} 8)
  target_link_libraries(${target_name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${target_name} PRIVATE VEK_SOURCE_DIR="${VEK_ROOT}" VEK_BINARY_DIR="${CMAKE_BINARY_DIR}"
                             VEK_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  # The folder leads each test's name, so `ctest -R e2e/road` or `-R road` selects a folder's
  # tests by name as well as by label (the gtest names alone rarely hold the folder's word).
  gtest_discover_tests(${target_name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    TEST_PREFIX "${name}." PROPERTIES LABELS "${name}" ${ARG_PROPERTIES})
endfunction()

function(vek_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  find_package(benchmark REQUIRED)
  string(REPLACE "/" "_" target_name "vek_${name}_bench")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(APPEND sources ${ARG_SOURCES})
  add_executable(${target_name} ${sources})
  vek_apply_options(${target_name})
  target_link_libraries(${target_name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
endfunction()

# A fuzz target's sources define LLVMFuzzerTestOneInput. They are compiled once; the
# replay test (one shared main) runs the checked-in corpus through them in the normal
# suite, so an input that once crashed a decoder keeps being tried after the fix.
function(vek_fuzz name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  set(entry vek_${name}_fuzz_entry)
  add_library(${entry} OBJECT ${ARG_SOURCES})
  vek_apply_options(${entry})
  target_link_libraries(${entry} PUBLIC ${ARG_DEPS})

  set(replay vek_${name}_fuzz_replay)
  add_executable(${replay} ${VEK_ROOT}/tests/fuzz/FuzzReplayMain.cpp)
  vek_apply_options(${replay})
  target_link_libraries(${replay} PRIVATE ${entry} GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${replay} PRIVATE VEK_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}")
  gtest_discover_tests(${replay} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." PROPERTIES LABELS "fuzz")

  if(VEK_BUILD_FUZZ)
    add_executable(vek_${name}_fuzz)
    vek_apply_options(vek_${name}_fuzz)
    target_link_libraries(vek_${name}_fuzz PRIVATE ${entry})
    target_link_options(vek_${name}_fuzz PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()
