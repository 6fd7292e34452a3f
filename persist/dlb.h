// The data library: read-only members of "qzshare" and "qzushare" opened by name, with a plain
// file under the data prefix when no library holds the name.
#pragma once

#include <cstdint>
#include <cstdio>

enum {
    DLB_MAX_LIBS = 4,
    DLB_VERSION = 1,           // the directory revision this reader knows
    DLB_MAX_ENTRIES = 4096,    // a directory claiming more is taken as damaged
    DLB_MAX_NAMESPACE = 65536, // likewise for the bytes of all member names
    DLB_MAX_LINE = 256         // a directory line longer than this is damaged
};

struct dlb_entry {
    char *name;     // points into the library's name space
    int32_t offset; // from the start of the library file
    int32_t size;
    char handling;
};

struct dlb_library {
    FILE *fdata;   // the open library file; null while the slot is empty
    int32_t fmark; // where the stream's file position stands
    dlb_entry *dir;
    char *sspace; // all names, each followed by its zero
    int32_t nentries;
    int32_t rev;
    int32_t strsize;
};

struct dlb_handle {
    FILE *fp;         // set only when the name was opened as a plain file
    dlb_library *lib; // the slot that holds the member
    int32_t start;    // member start in the library file
    int32_t size;
    int32_t mark; // read position within the member, 0 to size
};
typedef dlb_handle dlb;

// The library operations, in their fixed order.
struct dlb_procs_t {
    bool (*dlb_init_proc)();
    void (*dlb_cleanup_proc)();
    bool (*dlb_fopen_proc)(dlb_handle *, const char *, const char *);
    int (*dlb_fclose_proc)(dlb_handle *);
    int (*dlb_fread_proc)(char *, int, int, dlb_handle *);
    int (*dlb_fseek_proc)(dlb_handle *, long, int);
    char *(*dlb_fgets_proc)(char *, int, dlb_handle *);
    int (*dlb_fgetc_proc)(dlb_handle *);
    long (*dlb_ftell_proc)(dlb_handle *);
};

extern dlb_library dlb_libs[DLB_MAX_LIBS];
extern const dlb_procs_t lib_dlb_procs;
extern const dlb_procs_t *dlb_procs;
extern bool dlb_initialized;
// The library that could not be opened (missing, damaged, or another library in its place), so
// that a failure names it; null while both are open. dlb_refusal says why, in a few words.
extern const char *dlb_unopened;
extern char dlb_refusal[128];

bool dlb_init();
void dlb_cleanup();
dlb_handle *dlb_fopen(const char *name, const char *mode);
int dlb_fclose(dlb_handle *dp);
// The library that holds an open member ("qzshare" or "qzushare"); null for a plain file.
const char *dlb_library_name(const dlb_handle *dp);
int dlb_fread(char *buf, int size, int quan, dlb_handle *dp);
int dlb_fseek(dlb_handle *dp, long pos, int whence);
char *dlb_fgets(char *buf, int len, dlb_handle *dp);
int dlb_fgetc(dlb_handle *dp);
long dlb_ftell(dlb_handle *dp);

// Opens the library file of that name under the data prefix into lp. A library is refused when
// it cannot be read, is cut short, or holds the member that names the other library (each of
// the two holds a member named after itself): dlb_refusal then says why.
bool open_library(const char *lib_name, dlb_library *lp);
void close_library(dlb_library *lp);
// Reads a library directory from an open stream into lp (header and entries, sizes worked
// out); every count, length and offset is bounded. False leaves lp without buffers.
bool read_library_directory(FILE *fp, dlb_library *lp);
