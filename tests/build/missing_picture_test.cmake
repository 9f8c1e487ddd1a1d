# A question picture missing from assets/ stops the build when it is configured, naming the file;
# with all ten present the same copy of the sources configures.
#
# cmake -DSOURCE_DIR=<sources> -DWORK_DIR=<scratch> -P missing_picture_test.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/src)
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry ${entries})
    if(NOT entry MATCHES "^(build.*|\\.git)$")
        file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${WORK_DIR}/src)
    endif()
endforeach()

function(configure build result output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/src -B ${WORK_DIR}/${build} -DQUIZ_TESTS=OFF
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result} ${status} PARENT_SCOPE)
    set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

configure(all status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the sources with all ten pictures do not configure:\n${output}")
endif()

file(REMOVE ${WORK_DIR}/src/assets/question05.bmp)
configure(one-missing status output)
if(status EQUAL 0)
    message(FATAL_ERROR "the sources configure without assets/question05.bmp")
endif()
if(NOT output MATCHES "assets/question05\\.bmp is missing")
    message(FATAL_ERROR "configuring without assets/question05.bmp failed without naming it:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "a missing picture stops the build and is named")
