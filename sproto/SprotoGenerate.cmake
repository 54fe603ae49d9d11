# sproto_generate(<out_var> TARGET <name> OUTPUT_DIR <dir> INCLUDE_PREFIX <prefix>
#                 SCHEMAS <files...> [NAMESPACE <ns>] [PROTOCOL_CLASS <name>] [HOOKS <records...>])
#
# Runs tools/sproto_gen.py over the schema files at build time. The list of generated files is
# taken from the generator at configure time (the schemas are configure dependencies, so adding
# a record re-lists them); <out_var> receives the generated .cpp files of the library and
# <out_var>_TESTSUPPORT those of the test support (testsupport/RecordFill.h: fill every field of
# a record), which only test executables compile. Generated code is never written to the source
# tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SPROTO_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/tools/sproto_gen.py CACHE INTERNAL "")

function(sproto_generate out_var)
  cmake_parse_arguments(G "" "TARGET;OUTPUT_DIR;INCLUDE_PREFIX;NAMESPACE;PROTOCOL_CLASS" "SCHEMAS;HOOKS" ${ARGN})
  set(args --out ${G_OUTPUT_DIR} --include-prefix ${G_INCLUDE_PREFIX})
  if(G_NAMESPACE)
    list(APPEND args --namespace ${G_NAMESPACE})
  endif()
  if(G_PROTOCOL_CLASS)
    list(APPEND args --protocol-class ${G_PROTOCOL_CLASS})
  endif()
  foreach(hook IN LISTS G_HOOKS)
    list(APPEND args --hook ${hook})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${G_SCHEMAS} ${SPROTO_GENERATOR})

  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${SPROTO_GENERATOR} ${args} --list ${G_SCHEMAS}
    OUTPUT_VARIABLE outputs ERROR_VARIABLE errors RESULT_VARIABLE rc)
  set(stamp ${G_OUTPUT_DIR}/.generated)
  if(NOT rc EQUAL 0)
    # Keep the rest of the tree configurable; the build step reports the schema error.
    message(WARNING "sproto schema does not generate (${G_OUTPUT_DIR}):\n${errors}")
    set(outputs "")
  endif()
  set(sources ${outputs})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(testsupport ${sources})
  list(FILTER sources EXCLUDE REGEX "/testsupport/")
  list(FILTER testsupport INCLUDE REGEX "/testsupport/")
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${SPROTO_GENERATOR} ${args} --stamp ${stamp} ${G_SCHEMAS}
    DEPENDS ${G_SCHEMAS} ${SPROTO_GENERATOR}
    COMMENT "Generating C++ from ${G_INCLUDE_PREFIX} schema"
    VERBATIM)
  add_custom_target(${G_TARGET} DEPENDS ${stamp})
  set(${out_var} ${sources} PARENT_SCOPE)
  set(${out_var}_TESTSUPPORT ${testsupport} PARENT_SCOPE)
endfunction()
