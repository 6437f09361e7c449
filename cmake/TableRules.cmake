# The build's rules for the reading table.
#
#   ruby_table_rules(TABLEGEN <target or path> TABLE_DIR <folder> OUTPUT_DIR <folder>
#                    SOURCES <variable> STAMP <variable>)
#
# Checks the data files of TABLE_DIR, a folder below the source folder, with `tablegen check` in a
# step of its own, then has `tablegen generate` turn them into the filler routines in OUTPUT_DIR.
# Sets the SOURCES variable to the generated sources and the STAMP variable to the file that
# says the step that writes them has run: a target that compiles the sources lists both among
# its sources, so that Makefiles run the step before they compile. tablegen alone says which
# files are the table's: the build hands it the folder, never a list of files. A bad row, or any
# other .tsv file in the table's folders (a copy left beside the data), stops the build at the
# check with tablegen's one line, `file:line: what is wrong`; the check's command line and its
# one output keep what the build prints around that line short. Once the fault is gone, the next
# build goes on.
function(ruby_table_rules)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TABLEGEN;TABLE_DIR;OUTPUT_DIR;SOURCES;STAMP" "")

  # The files tablegen looks at: the .tsv files in TABLE_DIR's folders whose names hold a "-",
  # but for names that begin with "." (editor lock files such as .#6C14.tsv, macOS's
  # ._6C14.tsv). Globbed only so that the build knows when to check and generate again; a file
  # added or removed makes CMake configure the tree again at the next build.
  file(GLOB found RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${arg_TABLE_DIR}/*-*/*.tsv)
  list(SORT found)
  set(looked_at "")
  set(inputs "")
  set(sources ${arg_OUTPUT_DIR}/FillAllReadings.cpp)
  foreach(file IN LISTS found)
    get_filename_component(name ${file} NAME)
    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    if(name MATCHES "^\\." OR folder MATCHES "^\\.")
      continue()
    endif()
    list(APPEND looked_at ${file})
    # A link to nothing is tablegen's to refuse; the build must not wait for it to be made.
    if(EXISTS ${CMAKE_SOURCE_DIR}/${file} AND NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${file})
      list(APPEND inputs ${CMAKE_SOURCE_DIR}/${file})
    endif()
    # The source generate writes for a data file, named after its routine. Each name once: a
    # copy of a data file in another block's folder names the same routine, and tablegen
    # refuses it before any source is written.
    if(name MATCHES "^([0-9A-F][0-9A-F][0-9A-F][0-9A-F])\\.tsv$")
      list(APPEND sources ${arg_OUTPUT_DIR}/FillReadings${CMAKE_MATCH_1}.cpp)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sources)

  # The stamp is touched only when the check passes. Its name holds a digest of the files looked
  # at, so that a file added or removed makes a stamp that does not exist yet, and the check runs
  # again under either generator; stamps of other lists go.
  string(SHA1 digest "${looked_at}")
  string(SUBSTRING ${digest} 0 12 digest)
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/table-checked-${digest}.stamp)
  file(GLOB other_stamps ${CMAKE_CURRENT_BINARY_DIR}/table-checked*.stamp)
  list(REMOVE_ITEM other_stamps ${checked})
  if(other_stamps)
    file(REMOVE ${other_stamps})
  endif()

  file(MAKE_DIRECTORY ${arg_OUTPUT_DIR})
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${arg_TABLEGEN} check ${arg_TABLE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${arg_TABLEGEN} ${inputs}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the data files in ${arg_TABLE_DIR}/"
    VERBATIM)
  # generate writes only the sources whose contents change, so that the build compiles only
  # those: they are byproducts of the step, and its own stamp is what says it has run.
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/table-generated.stamp)
  add_custom_command(
    OUTPUT ${generated}
    BYPRODUCTS ${sources}
    COMMAND ${arg_TABLEGEN} generate ${arg_OUTPUT_DIR} ${arg_TABLE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}
    DEPENDS ${arg_TABLEGEN} ${inputs} ${checked}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Generating the filler routines from ${arg_TABLE_DIR}/"
    VERBATIM)
  set(${arg_SOURCES} ${sources} PARENT_SCOPE)
  set(${arg_STAMP} ${generated} PARENT_SCOPE)
endfunction()
