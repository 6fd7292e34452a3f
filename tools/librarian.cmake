# The two data libraries, "qzshare" and "qzushare", packed from dat/ as dat/library.lst says.
add_executable(librarian ${CMAKE_SOURCE_DIR}/tools/librarian.cpp)
target_compile_options(librarian PRIVATE ${MORVANE_WARNINGS})

set(_dlb_list ${CMAKE_SOURCE_DIR}/dat/library.lst)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_dlb_list})
file(STRINGS ${_dlb_list} _dlb_lines)
set(_dlb_stage ${CMAKE_BINARY_DIR}/datastage)
set(_dlb_libraries qzshare qzushare)
foreach(_lib ${_dlb_libraries})
  set(_dlb_args_${_lib})
  set(_dlb_deps_${_lib})
endforeach()

foreach(_line IN LISTS _dlb_lines)
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "" OR _line MATCHES "^#")
    continue()
  endif()
  separate_arguments(_f UNIX_COMMAND "${_line}")
  list(LENGTH _f _n)
  if(NOT _n EQUAL 4)
    message(FATAL_ERROR "dat/library.lst: expected <library> <member> <source> <kind>: ${_line}")
  endif()
  list(GET _f 0 _lib)
  list(GET _f 1 _member)
  list(GET _f 2 _src)
  list(GET _f 3 _kind)
  if(NOT _lib IN_LIST _dlb_libraries)
    message(FATAL_ERROR "dat/library.lst: unknown library ${_lib}")
  endif()
  set(_euc ${_dlb_stage}/${_lib}/${_member}.euc)
  set(_out ${_dlb_stage}/${_lib}/${_member})
  if(_kind STREQUAL "text" OR _kind STREQUAL "scrambled")
    set(_in ${CMAKE_SOURCE_DIR}/dat/${_src})
    if(_kind STREQUAL "text")
      set(_euc ${_out})
    endif()
    add_custom_command(OUTPUT ${_euc}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_dlb_stage}/${_lib}
      COMMAND iconv -f UTF-8 -t EUC-JP -o ${_euc} ${_in}
      DEPENDS ${_in}
      COMMENT "Converting dat/${_src} to EUC-JP"
      VERBATIM)
    if(_kind STREQUAL "scrambled")
      add_custom_command(OUTPUT ${_out}
        COMMAND scrambler ${_euc} ${_out}
        DEPENDS ${_euc} scrambler
        COMMENT "Scrambling ${_member}"
        VERBATIM)
    endif()
  elseif(_kind STREQUAL "built")
    # made into the game directory by another tool's rule
    set(_out ${MORVANE_GAMEDIR}/${_src})
  else()
    message(FATAL_ERROR "dat/library.lst: unknown kind ${_kind}")
  endif()
  list(APPEND _dlb_args_${_lib} "${_member}=${_out}")
  list(APPEND _dlb_deps_${_lib} ${_out})
endforeach()

set(_dlb_outputs)
foreach(_lib ${_dlb_libraries})
  # members another tool's rule lists (the compiled levels)
  get_property(_extra GLOBAL PROPERTY MORVANE_DLB_EXTRA_${_lib})
  get_property(_extra_deps GLOBAL PROPERTY MORVANE_DLB_EXTRA_DEPS_${_lib})
  list(APPEND _dlb_args_${_lib} ${_extra})
  list(APPEND _dlb_deps_${_lib} ${_extra_deps})
  add_custom_command(OUTPUT ${MORVANE_GAMEDIR}/${_lib}
    COMMAND librarian ${MORVANE_GAMEDIR}/${_lib} ${_dlb_args_${_lib}}
    DEPENDS librarian ${_dlb_deps_${_lib}} ${_dlb_list}
    COMMENT "Packing the data library ${_lib}"
    VERBATIM)
  list(APPEND _dlb_outputs ${MORVANE_GAMEDIR}/${_lib})
endforeach()
add_custom_target(datalibraries DEPENDS ${_dlb_outputs})
add_dependencies(gamedata datalibraries librarian)
