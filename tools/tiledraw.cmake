# The tile files of the VGA mode, drawn from the game's own tables and the 8x16 font: both are
# plain files of the game directory, opened before the data libraries are.
add_executable(tiledraw ${CMAKE_SOURCE_DIR}/tools/tiledraw.cpp)
target_compile_options(tiledraw PRIVATE ${MORVANE_WARNINGS} ${MORVANE_EUC_FLAGS})
target_link_libraries(tiledraw PRIVATE morvane_game)
# the console's 8x16 font, which the machine reads from unifont's hex file
set(UNIFONT_HEX /usr/share/unifont/unifont.hex)
set(MORVANE_TILE_FILES ${MORVANE_GAMEDIR}/MORVANE1.tib ${MORVANE_GAMEDIR}/MORVANEo.tib)
add_custom_command(OUTPUT ${MORVANE_TILE_FILES}
  COMMAND tiledraw ${MORVANE_TILE_FILES}
  DEPENDS tiledraw ${UNIFONT_HEX}
  COMMENT "Drawing the tile files"
  VERBATIM)
add_custom_target(tile_files DEPENDS ${MORVANE_TILE_FILES})
add_dependencies(gamedata tile_files)
