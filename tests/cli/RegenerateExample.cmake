# Makes an example from its recipe and compares it with the committed file.
# LAUNCHER, when set, runs TOOL (the emulator of a cross build).
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(REMOVE ${OUT})
execute_process(COMMAND ${LAUNCHER} ${TOOL} ${RECIPE} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kestrune-make-example failed on ${RECIPE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${EXPECTED} is not what ${RECIPE} makes (fresh copy: ${OUT})")
endif()
