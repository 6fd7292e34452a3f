# The special levels: every dat/levels/**/*.lvl compiled by lev_comp into <name>.lev, and all of
# them packed into the data library qzshare (librarian.cmake reads the list this file leaves).
add_executable(lev_comp ${CMAKE_SOURCE_DIR}/tools/lev_comp.cpp
  ${CMAKE_SOURCE_DIR}/monsters/monst.cpp
  ${CMAKE_SOURCE_DIR}/dungeon/objects.cpp
  ${CMAKE_SOURCE_DIR}/display/drawing.cpp)
target_include_directories(lev_comp PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(lev_comp PRIVATE ${MORVANE_WARNINGS})

file(GLOB_RECURSE _level_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dat/levels/*.lvl)
set(_level_stage ${CMAKE_BINARY_DIR}/datastage/levels)
set(_level_members)
set(_level_outputs)
foreach(_src ${_level_sources})
  get_filename_component(_name ${_src} NAME_WE)
  set(_out ${_level_stage}/${_name}.lev)
  if(_out IN_LIST _level_outputs)
    message(FATAL_ERROR "two level sources are named ${_name}.lvl")
  endif()
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_level_stage}
    COMMAND lev_comp ${_src} ${_out}
    DEPENDS lev_comp ${_src}
    COMMENT "Compiling the level ${_name}"
    VERBATIM)
  list(APPEND _level_outputs ${_out})
  list(APPEND _level_members "${_name}.lev=${_out}")
endforeach()
set_property(GLOBAL PROPERTY MORVANE_DLB_EXTRA_qzshare "${_level_members}")
set_property(GLOBAL PROPERTY MORVANE_DLB_EXTRA_DEPS_qzshare "${_level_outputs}")
# the compiled levels, for tests that walk every one of them
set(MORVANE_LEVEL_STAGE ${_level_stage})
