# The scrambler of the texts the game keeps scrambled; shares core/xcrypt.cpp with the game.
add_executable(scrambler ${CMAKE_SOURCE_DIR}/tools/scrambler.cpp ${CMAKE_SOURCE_DIR}/core/xcrypt.cpp)
target_include_directories(scrambler PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(scrambler PRIVATE ${MORVANE_WARNINGS})
add_dependencies(gamedata scrambler)

# The rumor and oracle members: the texts of dat/ in EUC-JP, every text line scrambled, the
# size and index lines left readable.
set(_scramble_stage ${MORVANE_GAMEDIR}/datastage)
set(_rumor_parts)
foreach(_part rumors.tru rumors.fal oracles.txt)
  add_custom_command(OUTPUT ${_scramble_stage}/${_part}.euc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_scramble_stage}
    COMMAND iconv -f UTF-8 -t EUC-JP -o ${_scramble_stage}/${_part}.euc
      ${CMAKE_SOURCE_DIR}/dat/${_part}
    DEPENDS ${CMAKE_SOURCE_DIR}/dat/${_part}
    COMMENT "Converting dat/${_part} to EUC-JP"
    VERBATIM)
endforeach()
add_custom_command(OUTPUT ${_scramble_stage}/jrumors
  COMMAND scrambler --rumors ${_scramble_stage}/rumors.tru.euc ${_scramble_stage}/rumors.fal.euc
    ${_scramble_stage}/jrumors
  DEPENDS scrambler ${_scramble_stage}/rumors.tru.euc ${_scramble_stage}/rumors.fal.euc
  COMMENT "Scrambling the rumors"
  VERBATIM)
add_custom_command(OUTPUT ${_scramble_stage}/joracles
  COMMAND scrambler --oracles ${_scramble_stage}/oracles.txt.euc ${_scramble_stage}/joracles
  DEPENDS scrambler ${_scramble_stage}/oracles.txt.euc
  COMMENT "Scrambling the oracles"
  VERBATIM)
add_custom_target(rumor_files DEPENDS ${_scramble_stage}/jrumors ${_scramble_stage}/joracles)
add_dependencies(gamedata rumor_files)
