# The scrambler of the texts the game keeps scrambled; shares core/xcrypt.cpp with the game.
add_executable(scrambler ${CMAKE_SOURCE_DIR}/tools/scrambler.cpp ${CMAKE_SOURCE_DIR}/core/xcrypt.cpp)
target_include_directories(scrambler PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(scrambler PRIVATE ${MORVANE_WARNINGS})
add_dependencies(gamedata scrambler)
