# The key drawer of the random-key sweep: the keys of a game from its clock, drawn as the tests
# draw theirs. It reads the names a debug game types from the game's own tables.
add_executable(keydraw ${CMAKE_SOURCE_DIR}/tools/keydraw.cpp)
target_compile_options(keydraw PRIVATE ${MORVANE_WARNINGS})
target_include_directories(keydraw PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(keydraw PRIVATE morvane_game)
