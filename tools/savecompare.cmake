# The save comparison of the random-key sweep and of the tests that save, restore and save again:
# its library reads saves through the game's own field lists, so it is built with the game.
add_library(morvane_savecompare STATIC ${CMAKE_SOURCE_DIR}/tools/save_compare.cpp)
target_compile_options(morvane_savecompare PRIVATE ${MORVANE_WARNINGS} ${MORVANE_EUC_FLAGS})
target_link_libraries(morvane_savecompare PUBLIC morvane_game)
add_executable(savecompare ${CMAKE_SOURCE_DIR}/tools/savecompare.cpp)
target_compile_options(savecompare PRIVATE ${MORVANE_WARNINGS})
target_link_libraries(savecompare PRIVATE morvane_savecompare)
