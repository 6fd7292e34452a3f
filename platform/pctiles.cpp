// The tile files of the VGA mode: opened, held whole in memory with preload_tiles, read a tile
// at a time.
#include "platform/pctiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "persist/files.h"
#include "platform/tile.h"

namespace {

struct tile_file {
    FILE *fp;
    uint8_t *preloaded; // every tile, when preload_tiles read them at the opening
    int tile_size;
    long file_size;
    uint8_t buffer[FULL_TILE_BYTES];
};

tile_file files[2] = {{nullptr, nullptr, FULL_TILE_BYTES, FULL_TILE_FILE_SIZE, {}},
                      {nullptr, nullptr, OVERVIEW_TILE_BYTES, OVERVIEW_TILE_FILE_SIZE, {}}};

// The size the file has now: a file cut short while the game runs gives read errors, never
// bytes from beyond its end.
long current_size(FILE *fp) {
    struct stat st;
    if (fstat(fileno(fp), &st) != 0) {
        return -1;
    }
    return static_cast<long>(st.st_size);
}

int read_tile(tile_file &f, int tile, const uint8_t **planes) {
    if (!f.fp || tile < 0 || tile >= TOTAL_TILES_USED) {
        return 1;
    }
    long offset = TILE_DATA_OFFSET + long(tile) * f.tile_size;
    if (f.preloaded) {
        *planes = f.preloaded + (offset - TILE_DATA_OFFSET);
        return 0;
    }
    if (offset + f.tile_size > current_size(f.fp) || std::fseek(f.fp, offset, SEEK_SET) != 0 ||
        std::fread(f.buffer, 1, size_t(f.tile_size), f.fp) != size_t(f.tile_size)) {
        return 1;
    }
    *planes = f.buffer;
    return 0;
}

// What was wrong with the tile file the last refusal was about, naming it; empty while none was.
char refusal[FQN_MAX_FILENAME + 160] = "";
// The full names the two files were opened under.
char opened_as[2][FQN_MAX_FILENAME] = {};

// The tile file refused, and why: the player is told which file it was and what it holds.
int refuse_tile_file(const char *fq, const char *why) {
    std::snprintf(refusal, sizeof refusal, "%s %s.", fq, why);
    return 1;
}

} // namespace

int OpenTileFile(const char *name, bool overview) {
    tile_file &f = files[overview ? 1 : 0];
    CloseTileFile(overview);
    char *fq = opened_as[overview ? 1 : 0];
    std::snprintf(fq, FQN_MAX_FILENAME, "%s", fqname(name, DATAPREFIX, 0));
    f.fp = fopen_datafile(name, "rb", DATAPREFIX);
    if (!f.fp) {
        char why[160];
        std::snprintf(why, sizeof why, "cannot be opened (%s)", file_error_cause(errno));
        return refuse_tile_file(fq, why);
    }
    // A file of another size is another file's, or damaged: none of it is shown.
    const long size = current_size(f.fp);
    if (size != f.file_size) {
        CloseTileFile(overview);
        char why[160];
        std::snprintf(why, sizeof why, "holds %ld bytes where %s tile file holds %ld", size,
                      overview ? "an overview" : "a full", f.file_size);
        return refuse_tile_file(fq, why);
    }
    if (iflags.preload_tiles) {
        size_t bytes = size_t(TOTAL_TILES_USED) * size_t(f.tile_size);
        f.preloaded = static_cast<uint8_t *>(std::malloc(bytes));
        if (!f.preloaded || std::fseek(f.fp, TILE_DATA_OFFSET, SEEK_SET) != 0 ||
            std::fread(f.preloaded, 1, bytes, f.fp) != bytes) {
            CloseTileFile(overview);
            return refuse_tile_file(fq, "cannot be read into memory");
        }
    }
    return 0;
}

const char *tile_file_refusal() {
    return refusal;
}

int CloseTileFile(bool overview) {
    tile_file &f = files[overview ? 1 : 0];
    std::free(f.preloaded);
    f.preloaded = nullptr;
    if (f.fp) {
        std::fclose(f.fp);
        f.fp = nullptr;
    }
    return 0;
}

int ReadTileFileHeader(uint8_t *header) {
    tile_file &f = files[0];
    if (!f.fp || std::fseek(f.fp, 0, SEEK_SET) != 0 ||
        std::fread(header, 1, TILE_HEADER_SIZE, f.fp) != size_t(TILE_HEADER_SIZE)) {
        return refuse_tile_file(opened_as[0], "has no header that can be read");
    }
    return 0;
}

int ReadPlanarTileFile(int tile, const uint8_t **planes) {
    return read_tile(files[0], tile, planes);
}

int ReadPlanarTileFile_O(int tile, const uint8_t **planes) {
    return read_tile(files[1], tile, planes);
}
