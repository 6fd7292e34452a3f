# The look-alike tables are derived once from the unifont glyphs and committed; the build does
# not need the font. `cmake --build build --target lookalike_tables` makes them again.
add_executable(lookalike ${CMAKE_SOURCE_DIR}/tools/lookalike.cpp)
target_compile_options(lookalike PRIVATE -O2)
set(UNIFONT_DIR /usr/share/unifont CACHE PATH "Where the unifont hex files are")
add_custom_target(lookalike_tables
  COMMAND lookalike ${UNIFONT_DIR}/unifont_jp.hex ${UNIFONT_DIR}/unifont.hex
          ${CMAKE_SOURCE_DIR}/display/jlib_ro.cpp
  DEPENDS lookalike
  COMMENT "Deriving the look-alike kanji tables from the glyph font")
