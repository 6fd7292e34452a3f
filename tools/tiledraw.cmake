# The tile files of the VGA mode, built from the pictures in dat/tiles: both are plain files of
# the game directory, opened before the data libraries are.
add_executable(tiledraw ${CMAKE_SOURCE_DIR}/tools/tiledraw.cpp)
target_compile_options(tiledraw PRIVATE ${MORVANE_WARNINGS} ${MORVANE_EUC_FLAGS})
target_link_libraries(tiledraw PRIVATE morvane_game)
set(MORVANE_TILE_PICTURES
  ${CMAKE_SOURCE_DIR}/dat/tiles/monsters.txt ${CMAKE_SOURCE_DIR}/dat/tiles/persons.txt
  ${CMAKE_SOURCE_DIR}/dat/tiles/objects.txt ${CMAKE_SOURCE_DIR}/dat/tiles/map.txt
  ${CMAKE_SOURCE_DIR}/dat/tiles/effects.txt)
set(MORVANE_TILE_FILES ${MORVANE_GAMEDIR}/MORVANE1.tib ${MORVANE_GAMEDIR}/MORVANEo.tib)
add_custom_command(OUTPUT ${MORVANE_TILE_FILES}
  COMMAND tiledraw ${CMAKE_SOURCE_DIR}/dat/tiles ${MORVANE_TILE_FILES}
  DEPENDS tiledraw ${MORVANE_TILE_PICTURES}
  COMMENT "Building the tile files from their pictures"
  VERBATIM)
add_custom_target(tile_files DEPENDS ${MORVANE_TILE_FILES})
add_dependencies(gamedata tile_files)
