# The quest text file "quest.dat": dat/quest.txt compiled and scrambled by questtext (which shares
# core/xcrypt.cpp with the game) and packed into qzshare (dat/library.lst).
add_executable(questtext ${CMAKE_SOURCE_DIR}/tools/questtext.cpp ${CMAKE_SOURCE_DIR}/core/xcrypt.cpp)
target_include_directories(questtext PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(questtext PRIVATE ${MORVANE_WARNINGS})
set(MORVANE_QUEST_FILE ${MORVANE_GAMEDIR}/datastage/quest.dat)
add_custom_command(OUTPUT ${MORVANE_QUEST_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVANE_GAMEDIR}/datastage
  COMMAND questtext ${CMAKE_SOURCE_DIR}/dat/quest.txt ${MORVANE_QUEST_FILE}
  DEPENDS questtext ${CMAKE_SOURCE_DIR}/dat/quest.txt
  COMMENT "Compiling the quest texts"
  VERBATIM)
add_custom_target(quest_file DEPENDS ${MORVANE_QUEST_FILE})
add_dependencies(gamedata quest_file)
