# Writes tests/support/control_rectangles.h into the build from the hand-written table
# tests/support/control_rectangles.json, which the tests in Python and JavaScript read as it is:
# one table of control rectangles for every window's tests. Included at configure time; the
# build configures again when the table changes.
set(table_file ${PROJECT_SOURCE_DIR}/tests/support/control_rectangles.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_file})
file(READ ${table_file} table)

# "{left, top, width, height}" of the JSON array at `path...`.
function(_kartini_rectangle output)
  set(parts)
  foreach(part RANGE 3)
    string(JSON value GET "${table}" ${ARGN} ${part})
    list(APPEND parts ${value})
  endforeach()
  list(JOIN parts ", " joined)
  set(${output} "{${joined}}" PARENT_SCOPE)
endfunction()

string(JSON column_count LENGTH "${table}" dots_per_inch)
math(EXPR last_column "${column_count} - 1")
set(dots)
set(CLIENT_SIZES "")
foreach(column RANGE ${last_column})
  string(JSON dpi GET "${table}" dots_per_inch ${column})
  list(APPEND dots ${dpi})
  string(JSON width GET "${table}" client_size ${column} 0)
  string(JSON height GET "${table}" client_size ${column} 1)
  string(APPEND CLIENT_SIZES "    {${width}, ${height}},\n")
endforeach()
list(JOIN dots ", " DOTS_PER_INCH)

string(JSON CONTROL_COUNT LENGTH "${table}" controls)
math(EXPR last_control "${CONTROL_COUNT} - 1")
set(CONTROL_ROWS "")
foreach(control RANGE ${last_control})
  string(JSON name GET "${table}" controls ${control} name)
  if(NOT name MATCHES "^([A-Za-z]+1)\\(([0-9]+)\\)$")
    message(FATAL_ERROR "${table_file}: '${name}' names no control")
  endif()
  set(row "    {k${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, {{")
  set(rectangles)
  foreach(column RANGE ${last_column})
    _kartini_rectangle(rectangle controls ${control} at ${column})
    list(APPEND rectangles "${rectangle}")
  endforeach()
  list(JOIN rectangles ", " joined)
  string(APPEND CONTROL_ROWS "${row}${joined}}}},\n")
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/tests/support/control_rectangles.h.in
               ${PROJECT_BINARY_DIR}/tests/support/control_rectangles.h @ONLY)
