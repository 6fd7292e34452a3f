// Setting up the object table for a game: shuffled appearances, gem odds and discoveries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/hero.h"

// ---- procedures ------------------------------------------------------------------------------

// Sets the table up for a new game: class starts, even odds where a class has none, the
// shuffled appearances of the magical classes and the armour groups, and the tiles.
void init_objects();
// Gem odds for a level (none: depth 0); the deeper, the more of the precious gems can appear.
void setgemprobs(const level_id *lev);
// Gem odds for the hero's current level, before the level's objects are made.
void oinit();
// Start-up hook of the main loop; there is nothing to do.
void objects_init();
// Makes each kind's map tile follow its current appearance.
void shuffle_tiles();
// The boots kind that currently looks like "snow boots", or -1.
int find_skates();

// Enters a kind in the discoveries list, optionally marking it known (and crediting wisdom).
void discover_object(int kind, bool mark_known, bool credit_hero);
// Takes a kind that is not known out of the discoveries list (a removed #call name).
void undiscover_object(int kind);
// The discoveries command; takes no time.
int dodiscovered();

// Mode bits of savenames, as the save code passes them.
enum { SAVENAMES_COUNT = 1, SAVENAMES_WRITE = 2, SAVENAMES_FREE = 4 };
// Writes the object-knowledge block through the record writer (counting or writing), and
// frees the called names when asked.
void savenames(int fd, int mode);
// Reads the block back through the record reader. A block that does not hold together is
// refused whole: the table is left as it was and false is returned.
bool restnames(int fd);

// The block as bytes, and back; the two above are these over the record writer and reader.
void encode_object_names(std::vector<unsigned char> &out);
// `read` fills exactly n bytes and returns false when the source runs dry.
bool decode_object_names(bool (*read)(void *ctx, void *buf, size_t n), void *ctx);

// Byte offsets of the block's parts.
constexpr size_t NAMES_BASES_OFF = 0;
constexpr size_t NAMES_DISCO_OFF = 72;
constexpr size_t NAMES_ROWS_OFF = 1146;
constexpr size_t NAMES_CALLED_OFF = 16182;
