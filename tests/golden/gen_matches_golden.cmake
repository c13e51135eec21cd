# Runs gridlark-gen with the given arguments on the frozen word lists and fails unless its
# standard output is byte for byte the golden file.
#   cmake -DGEN=... -DDATA=... -DGOLDEN=... -DOUT=... "-DARGS=--lang;en;--seed;7" -P this
execute_process(COMMAND ${GEN} --data ${DATA} ${ARGS}
                OUTPUT_FILE ${OUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gridlark-gen ${ARGS} exited with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${GOLDEN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "gridlark-gen ${ARGS} printed other puzzles than ${GOLDEN} (output kept in ${OUT})")
endif()
