# The save comparison of the random-key sweep: two saves of one game, the same outside what a
# restore changes, as the tests compare theirs.
add_executable(savecompare ${CMAKE_SOURCE_DIR}/tools/savecompare.cpp)
target_compile_options(savecompare PRIVATE ${MORVANE_WARNINGS})
target_include_directories(savecompare PRIVATE ${CMAKE_SOURCE_DIR}/tests)
