# The tables between the console codes and UTF-8 are asked of the host's iconv when the machine
# is built, so the running program needs no converter of its own.
add_executable(codetab ${CMAKE_SOURCE_DIR}/tools/codetab.cpp)
target_include_directories(codetab PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(codetab PRIVATE ${MORVANE_WARNINGS})
if(MORVANE_FUZZ)
  target_link_options(codetab PRIVATE -fsanitize=address,undefined)
endif()
set(CODETAB_SOURCE ${CMAKE_BINARY_DIR}/generated/codetab.cpp)
add_custom_command(OUTPUT ${CODETAB_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND codetab ${CODETAB_SOURCE}
  DEPENDS codetab
  COMMENT "Asking iconv for the console code tables")
target_sources(morvane_machine PRIVATE ${CODETAB_SOURCE})
