# Fails when a source file includes a header of a layer above its own.
#
# The layers, from the bottom: core, output, platform, toolkit, the page skeleton,
# the pages, the forms, the interview, the shell, the app. A file may include its own
# layer and those below it; core and output also include nothing of Qt, so the record,
# its files and the writers stay free of windows.
#
# Run: cmake -DSOURCE_DIR=<project>/src -P check_includes.cmake

if(SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
endif()
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the source folder: -DSOURCE_DIR=<project>/src")
endif()

set(layers core output platform toolkit pages/skeleton pages forms interview shell app)

# The layer of a path below src/: "pages/skeleton" is a layer of its own, every other
# folder of pages/ is "pages"; every folder of forms/ is "forms".
function(layer_of path out)
  if(path MATCHES "^pages/skeleton/")
    set(${out} "pages/skeleton" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  list(FIND layers "${own}" own_rank)
  if(own_rank EQUAL -1)
    string(APPEND faults "\n  ${source}: in no layer (add its folder to the list)")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
      if(own STREQUAL "core" OR own STREQUAL "output")
        string(APPEND faults "\n  ${source}: includes <${CMAKE_MATCH_1}>, but ${own} holds no Qt")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "/")
        continue() # a header of the file's own folder
      endif()
      layer_of("${header}" theirs)
      list(FIND layers "${theirs}" their_rank)
      if(their_rank EQUAL -1)
        string(APPEND faults "\n  ${source}: includes \"${header}\", which is in no layer")
      elseif(their_rank GREATER own_rank)
        string(APPEND faults "\n  ${source}: includes \"${header}\" of ${theirs}, above ${own}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layer order (${layers}, from the bottom):${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files include only their own layer and those below it")
