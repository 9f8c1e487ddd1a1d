# Runs one Qt Test suite and passes its output through as it comes. Qt Test ends with status 0 when
# it skips, just as when everything passed; so when the suite ended with status 0 and its totals
# count a skip, this adds a line that CTest takes as "skipped". The decision rests on the suite's own
# exit status, so a suite that failed, crashed or ended badly after printing its totals is never
# reported as skipped, and nothing the suite prints after its totals can hide a skip.
#
# cmake -DSUITE=<program> -P run_suite.cmake

execute_process(COMMAND ${SUITE}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE
    ERROR_VARIABLE errors ECHO_ERROR_VARIABLE)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the suite did not end cleanly (${status})")
endif()
if(output MATCHES "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")
    message("suite skipped: Qt Test counted skips and no failure")
endif()
