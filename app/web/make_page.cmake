# Writes the site's index.html (OUTPUT) from TEMPLATE: the window's markup and the rules that place
# its controls, which the program WRITER (run by EMULATOR) writes, the style sheet STYLE, the
# program's script SCRIPT and the product's title KARTINI_PRODUCT_TITLE put into it; and then, by
# POLICY_WRITER (run by EMULATOR), the page's Content-Security-Policy, from the scripts and styles
# the page holds. The page has no style attribute: every rule is in its style element.
set(markup ${OUTPUT}.window)
set(places ${OUTPUT}.places)
execute_process(COMMAND ${EMULATOR} ${WRITER} ${markup} ${places} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WRITER} did not write the window's markup (${status})")
endif()
file(READ ${markup} KARTINI_WINDOW)
file(READ ${places} KARTINI_WINDOW_STYLE)
file(REMOVE ${markup} ${places})
file(READ ${STYLE} KARTINI_STYLE)
file(READ ${SCRIPT} KARTINI_SCRIPT)
# Inside a script element, "</script" would end it before its end.
string(FIND "${KARTINI_SCRIPT}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\" and cannot be written into the page")
endif()
# Left in the page for the policy's writer to fill.
set(KARTINI_CONTENT_POLICY "@KARTINI_CONTENT_POLICY@")
configure_file(${TEMPLATE} ${OUTPUT}.without-policy @ONLY)
execute_process(COMMAND ${EMULATOR} ${POLICY_WRITER} ${OUTPUT}.without-policy ${OUTPUT}
                RESULT_VARIABLE status)
file(REMOVE ${OUTPUT}.without-policy)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${POLICY_WRITER} did not write the page's policy (${status})")
endif()
