# The program folder is whole where the build makes it and where it is installed: the
# program, its resources, and the folder savedwork that the Save As and Open dialogs of
# work files start in (they make no folder, and would start wherever the program was
# started from). Run with -DBUILD_DIR=... -DINSTALL_DIR=... -P.

set(wrong "")
foreach(entry tavrolune resources savedwork)
  if(NOT EXISTS "${BUILD_DIR}/${entry}")
    list(APPEND wrong "the build made no ${BUILD_DIR}/${entry}")
  endif()
endforeach()

file(REMOVE_RECURSE "${INSTALL_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${INSTALL_DIR}"
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ended with ${result}")
endif()
foreach(entry tavrolune resources/pictures savedwork)
  if(NOT EXISTS "${INSTALL_DIR}/${entry}")
    list(APPEND wrong "the install made no ${INSTALL_DIR}/${entry}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${INSTALL_DIR}/savedwork" OR NOT IS_DIRECTORY "${BUILD_DIR}/savedwork")
  list(APPEND wrong "savedwork is not a folder")
endif()
file(REMOVE_RECURSE "${INSTALL_DIR}")
if(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "The program folder is not whole:\n  ${wrong}")
endif()
