# norvane_module(<name> [DEPS targets...] [TEST_DEPS targets...] [NO_TESTKIT] [WHOLE_ARCHIVE])
#
# One folder is one static library, norvane_<name>, built from every *.cpp below the folder
# except the tests. Every *Test.cpp below the folder goes into one test executable,
# <name>_tests, whose test cases are registered with CTest one by one.
#
# WHOLE_ARCHIVE: everything that links norvane_<name> gets every object of the library, also
# those nothing refers to (files that register themselves from a static initialiser). The
# archive itself is then norvane_<name>_archive, wrapped by the interface target norvane_<name>.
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
  if(lib_sources AND M_WHOLE_ARCHIVE)
    add_library(${lib}_archive STATIC ${lib_sources})
    target_link_libraries(${lib}_archive PUBLIC ${M_DEPS})
    add_library(${lib} INTERFACE)
    target_link_libraries(${lib} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}_archive>")
  elseif(lib_sources)
    add_library(${lib} STATIC ${lib_sources})
    target_link_libraries(${lib} PUBLIC ${M_DEPS})
  else()
    add_library(${lib} INTERFACE)
    target_link_libraries(${lib} INTERFACE ${M_DEPS})
  endif()

  if(NORVANE_TESTS AND test_sources)
    set(exe ${name}_tests)
    add_executable(${exe} ${test_sources})
    target_link_libraries(${exe} PRIVATE ${lib} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    if(NOT M_NO_TESTKIT AND TARGET norvane_testkit AND NOT name STREQUAL "testkit")
      target_link_libraries(${exe} PRIVATE norvane_testkit)
    endif()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1")
  endif()
endfunction()
