# USER's seams, checked on its sources: the modules built on the core (menus,
# controls, dialogs, message boxes, MDI) reach it through user_internal.h,
# never its private state, and USER reaches GDI through screen.h and
# region.h only. Run as: cmake -DUSER_DIR=<win16/user> -P layering.cmake
if(NOT IS_DIRECTORY "${USER_DIR}")
  message(FATAL_ERROR "USER_DIR is not a folder: ${USER_DIR}")
endif()

set(faults "")
file(GLOB_RECURSE sources RELATIVE "${USER_DIR}" "${USER_DIR}/*.cpp" "${USER_DIR}/*.h")
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources under ${USER_DIR}")
endif()

foreach(source IN LISTS sources)
  file(STRINGS "${USER_DIR}/${source}" includes REGEX "^#include \"win16/(user|gdi)/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(source MATCHES "/" AND header STREQUAL "win16/user/user_state.h")
      list(APPEND faults "${source}: includes the core's private ${header}")
    endif()
    if(header MATCHES "^win16/gdi/" AND NOT header MATCHES "^win16/gdi/(screen|region)\\.h$")
      list(APPEND faults "${source}: includes GDI's private ${header}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "layering faults:\n  ${text}")
endif()
message(STATUS "${count} USER sources keep to their seams")
