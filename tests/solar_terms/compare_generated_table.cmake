# Runs the solar-term generator and checks that its output is byte for byte
# the committed table. Arguments: GENERATOR, GENERATED (a path in the build
# directory), COMMITTED.
execute_process(COMMAND "${GENERATOR}" OUTPUT_FILE "${GENERATED}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${GENERATED}" "${COMMITTED}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is out of date: regenerate it (its header says how); fresh output in ${GENERATED}")
endif()
