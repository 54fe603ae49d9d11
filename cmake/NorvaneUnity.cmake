# Unity batches: the files of one folder are compiled together, NORVANE_UNITY_BATCH at a time, so
# the inline functions and templates their headers share (the standard library's, the test kit's,
# the records') are compiled once per batch instead of once per file. That is most of a file's
# compile time under the sanitizers. The files stay one per type in the tree; only the compile
# groups them.
#
# norvane_unity(<target> <sources...>): puts the target's sources into batches, per folder in
# name order (a new file moves only its own folder's batches). CMake leaves out of a batch any
# file with compile properties of its own (a definition only it gets) and any file whose source
# property SKIP_UNITY_BUILD_INCLUSION is set.
#
# A batch is one translation unit: two of its files that define one name in their anonymous
# namespaces (or one whose `using namespace` makes another's name ambiguous) fail the build.
# Mend it by giving the names distinct spellings; where that cannot be, set
# SKIP_UNITY_BUILD_INCLUSION on one of the files in its folder's CMakeLists.txt, so that it
# compiles alone. Being in a batch also hides a missing include behind the files before it: the
# test files_alone (cmake/files_alone.py) compiles files alone to find one.
#
# The compiler launcher cmake/unity_compile.py compiles each batch from a copy that names its
# files by relative path, so that the compiler cache finds it from every checkout.
set(NORVANE_UNITY_BATCH 4 CACHE STRING "Files of one folder compiled together (cmake/NorvaneUnity.cmake); 0 or 1: each alone")

function(norvane_unity target)
  if(NOT NORVANE_UNITY_BATCH GREATER 1)
    return()
  endif()
  set(sources ${ARGN})
  list(SORT sources)
  # Folder -> its files, in order.
  set(folders)
  foreach(src IN LISTS sources)
    get_filename_component(dir ${src} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    if(NOT DEFINED files_${key})
      list(APPEND folders ${key})
      set(dir_${key} ${dir})
    endif()
    list(APPEND files_${key} ${src})
  endforeach()
  set(any OFF)
  foreach(key IN LISTS folders)
    list(LENGTH files_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # As many batches as needed, their sizes as even as they can be.
    math(EXPR batches "(${count} + ${NORVANE_UNITY_BATCH} - 1) / ${NORVANE_UNITY_BATCH}")
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${dir_${key}})
    string(MAKE_C_IDENTIFIER "${name}" name)
    set(index 0)
    foreach(src IN LISTS files_${key})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_property(SOURCE ${src} PROPERTY UNITY_GROUP "${name}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
    set(any ON)
  endforeach()
  if(any)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes a file a batch includes for a header and warns when a type of its anonymous
    # namespace is a member or base of a type outside it; in one file alone the type is private
    # to that file as it is meant to be.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
