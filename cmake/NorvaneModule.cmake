# norvane_module(<name> [DEPS targets...] [TEST_DEPS targets...] [NO_TESTKIT] [WHOLE_ARCHIVE])
#
# One folder is one library, norvane_<name>, built from every *.cpp below the folder except the
# tests: static, or shared with NORVANE_SHARED_LIBS (the debug preset). Every *Test.cpp below the
# folder goes into one test executable, <name>_tests, whose test cases are registered with CTest
# one by one. Both compile in unity batches (cmake/NorvaneUnity.cmake).
#
# WHOLE_ARCHIVE: everything that links norvane_<name> gets every object of the library, also
# those nothing refers to (files that register themselves from a static initialiser). A static
# archive is then norvane_<name>_archive, wrapped by the interface target norvane_<name>; a shared
# library holds every object anyway.
function(norvane_module name)
  cmake_parse_arguments(M "NO_TESTKIT;WHOLE_ARCHIVE" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources ${all_sources})
  set(test_sources ${all_sources})
  list(FILTER lib_sources EXCLUDE REGEX "Test\\.cpp$")
  list(FILTER test_sources INCLUDE REGEX "Test\\.cpp$")
  foreach(pattern IN LISTS M_EXCLUDE)
    list(FILTER lib_sources EXCLUDE REGEX "${pattern}")
    list(FILTER test_sources EXCLUDE REGEX "${pattern}")
  endforeach()

  set(lib norvane_${name})
  set_property(GLOBAL APPEND PROPERTY NORVANE_LIBRARIES ${lib})
  # The program's start-up check reads the screens these sources register (app/CMakeLists.txt).
  foreach(src IN LISTS lib_sources)
    set_property(GLOBAL APPEND PROPERTY NORVANE_LIB_SOURCES "${name}|${src}")
  endforeach()
  if(lib_sources AND M_WHOLE_ARCHIVE AND NOT NORVANE_SHARED_LIBS)
    add_library(${lib}_archive STATIC ${lib_sources})
    target_link_libraries(${lib}_archive PUBLIC ${M_DEPS})
    norvane_unity(${lib}_archive ${lib_sources})
    add_library(${lib} INTERFACE)
    target_link_libraries(${lib} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}_archive>")
  elseif(lib_sources)
    add_library(${lib} ${NORVANE_LIBRARY_TYPE} ${lib_sources})
    target_link_libraries(${lib} PUBLIC ${M_DEPS})
    norvane_unity(${lib} ${lib_sources})
  else()
    add_library(${lib} INTERFACE)
    target_link_libraries(${lib} INTERFACE ${M_DEPS})
  endif()

  if(NORVANE_TESTS AND test_sources)
    set(exe ${name}_tests)
    add_executable(${exe} ${test_sources})
    target_link_libraries(${exe} PRIVATE ${lib} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    norvane_unity(${exe} ${test_sources})
    if(NOT M_NO_TESTKIT AND TARGET norvane_testkit AND NOT name STREQUAL "testkit")
      target_link_libraries(${exe} PRIVATE norvane_testkit)
    endif()
    norvane_test_program(${exe})
  endif()
endfunction()

# norvane_test_program(<exe>)
#
# A GoogleTest executable, run under the sanitizers' options. CTest knows it in two ways:
#
# - Case by case (the default): every test case is a test of its own, run in a process of its
#   own (`ctest --test-dir build/debug -R <regex>`).
# - In shards, with the environment variable NORVANE_TEST_SHARDS set (scripts/test): the program
#   is a few tests <exe>:<k>/<n>, each running every n-th case in one process (GoogleTest's
#   sharding). Starting a program costs more than most of its cases (the loader relocating the
#   sanitized libraries, the leak check at exit), so the whole suite runs in a fraction of the
#   time; a failing shard's output names the failed cases. One shard for every three test files.
#
# In the debug preset its own objects are compiled with NORVANE_TEST_CXX_FLAGS (-O0: the test
# programs' objects are half of the compiling, and the libraries they test keep the preset's -O1).
set(NORVANE_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1")
function(norvane_test_program exe)
  if(NORVANE_TEST_CXX_FLAGS)
    separate_arguments(flags UNIX_COMMAND "${NORVANE_TEST_CXX_FLAGS}")
    target_compile_options(${exe} PRIVATE ${flags})
  endif()
  get_property(before DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${NORVANE_TEST_ENVIRONMENT}")
  get_property(after DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  # The file gtest_discover_tests just added, run by CTest in the case-by-case way only.
  if(before)
    list(REMOVE_ITEM after ${before})
  endif()
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${before})

  get_target_property(sources ${exe} SOURCES)
  list(FILTER sources INCLUDE REGEX "Test\\.cpp$")
  list(LENGTH sources files)
  math(EXPR shards "(${files} + 2) / 3")
  if(shards LESS 1)
    set(shards 1)
  endif()
  set(script "if(\"\$ENV{NORVANE_TEST_SHARDS}\")\n")
  math(EXPR last "${shards} - 1")
  foreach(k RANGE ${last})
    math(EXPR number "${k} + 1")
    set(name "${exe}:${number}/${shards}")
    string(APPEND script
      "  add_test([=[${name}]=] [=[$<TARGET_FILE:${exe}>]=] --gtest_brief=1)\n"
      "  set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${CMAKE_CURRENT_BINARY_DIR}]=]"
      " ENVIRONMENT [=[GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${k};${NORVANE_TEST_ENVIRONMENT}]=])\n")
  endforeach()
  string(APPEND script "else()\n")
  foreach(file IN LISTS after)
    string(APPEND script "  include([=[${file}]=])\n")
  endforeach()
  string(APPEND script "endif()\n")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${exe}_ways.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
