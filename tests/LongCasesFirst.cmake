# Read by CTest after the test program's cases are listed: the walks through the whole
# game, its longest cases, start among the other long tests rather than last on a first
# run, when CTest has no timings of its own yet.
foreach(test IN LISTS quillon_tests_TESTS)
  if(test MATCHES "^[A-Za-z]+/ArcadeWalkTest\\.")
    set_tests_properties(${test} PROPERTIES COST 9000)
  endif()
endforeach()
