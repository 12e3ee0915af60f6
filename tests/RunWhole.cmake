# Runs the test program once, every test of its shard (GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX in the environment; all of them without) in one process, in a fresh
# folder, so that a test that leans on what an earlier one left behind fails here.
# cmake -DTESTS=<test program> -DFOLDER=<folder> -P RunWhole.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${TESTS} WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result)
file(REMOVE_RECURSE ${FOLDER})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The test program run as one process ended with ${result}")
endif()
