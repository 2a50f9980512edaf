# cmake -DSOURCE=<this folder> -DBINARY=<scratch folder> -DKESTRUNE_CMAKE_DIR=<cmake/> -P RunBreach.cmake
# Configures the sample and builds the lower layer's link check; its output is the test's.
file(REMOVE_RECURSE "${BINARY}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BINARY}" "-DKESTRUNE_CMAKE_DIR=${KESTRUNE_CMAKE_DIR}"
                RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the sample does not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BINARY}" --target kestrune_layer_check_tables
                RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(built EQUAL 0)
  message(FATAL_ERROR "the lower layer linked although it calls a higher one")
endif()
