// The tile files of the VGA mode: opened, held whole in memory with preload_tiles, read a tile
// at a time.
#pragma once

#include <cstdint>

// Opens a tile file (the overview file when `overview`); 0 on success, 1 when it cannot be
// opened, is not of its size, or its tiles cannot be preloaded.
int OpenTileFile(const char *name, bool overview);
// Why the last tile file refused by OpenTileFile or ReadTileFileHeader was refused: its full name
// and what is wrong with it, as a sentence.
const char *tile_file_refusal();
// Closes the file and frees its memory copy; safe on a file that is not open.
int CloseTileFile(bool overview);
// The 880-byte header of the full-tile file into `header`; 1 when it cannot be read.
int ReadTileFileHeader(uint8_t *header);
// Full tile n (4 planes x 32 bytes, planes for colour bits 8, 4, 2, 1) at *planes; 1 when the
// tile number or its place in the file is out of bounds or the read fails.
int ReadPlanarTileFile(int tile, const uint8_t **planes);
// Overview tile n (4 planes x 16 bytes).
int ReadPlanarTileFile_O(int tile, const uint8_t **planes);
