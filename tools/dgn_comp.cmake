# The dungeon description: dat/dungeon.txt compiled into the binary "dungeon" file.
add_executable(dgn_comp ${CMAKE_SOURCE_DIR}/tools/dgn_comp.cpp)
target_include_directories(dgn_comp PRIVATE ${CMAKE_SOURCE_DIR})
set(MORVANE_DUNGEON_FILE ${MORVANE_GAMEDIR}/dungeon)
add_custom_command(OUTPUT ${MORVANE_DUNGEON_FILE}
  COMMAND dgn_comp ${CMAKE_SOURCE_DIR}/dat/dungeon.txt ${MORVANE_DUNGEON_FILE}
  DEPENDS dgn_comp ${CMAKE_SOURCE_DIR}/dat/dungeon.txt
  COMMENT "Compiling the dungeon description")
add_custom_target(dungeon_file DEPENDS ${MORVANE_DUNGEON_FILE})
add_dependencies(gamedata dungeon_file)
