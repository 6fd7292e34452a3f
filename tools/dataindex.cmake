# The help database "data": the entries of dat/data/*.txt (in the order of their file names, so
# the general entries of the last file come after every particular one) indexed into one file
# that the data library packs.
add_executable(dataindex ${CMAKE_SOURCE_DIR}/tools/dataindex.cpp)
target_compile_options(dataindex PRIVATE ${MORVANE_WARNINGS})
file(GLOB MORVANE_DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dat/data/*.txt)
list(SORT MORVANE_DATA_SOURCES)
set(MORVANE_DATA_FILE ${MORVANE_GAMEDIR}/datastage/data)
add_custom_command(OUTPUT ${MORVANE_DATA_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MORVANE_GAMEDIR}/datastage
  COMMAND dataindex ${MORVANE_DATA_FILE} ${MORVANE_DATA_SOURCES}
  DEPENDS dataindex ${MORVANE_DATA_SOURCES}
  COMMENT "Indexing the help database"
  VERBATIM)
add_custom_target(data_file DEPENDS ${MORVANE_DATA_FILE})
add_dependencies(gamedata data_file)
