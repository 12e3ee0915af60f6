# Runs the whole test program once, every test in one process, in a fresh folder, so that
# a test that leans on what an earlier one left behind fails here.
# cmake -DTESTS=<test program> -DFOLDER=<folder> -P RunWhole.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${TESTS} WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result)
file(REMOVE_RECURSE ${FOLDER})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The test program run whole ended with ${result}")
endif()
