# Read by CTest after the test program's cases are listed: the walks through the whole
# game, its longest cases, start with the first tests rather than last on a first run,
# when CTest has no timings of its own yet; they take as long as the longest process of
# the whole program, which holds one of them.
foreach(test IN LISTS quillon_tests_TESTS)
  if(test MATCHES "^[A-Za-z]+/ArcadeWalkTest\\.")
    set_tests_properties(${test} PROPERTIES COST 15000)
  endif()
endforeach()
