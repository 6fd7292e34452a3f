// The data library: the directories of "qzshare" and "qzushare" read, and their members opened
// and read by name as files, or a plain file under the data prefix when no library holds it.
#include "persist/dlb.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/alloc.h"
#include "core/kelmlib.h"
#include "persist/files.h"

dlb_library dlb_libs[DLB_MAX_LIBS];
const dlb_procs_t *dlb_procs = nullptr;
bool dlb_initialized = false;
const char *dlb_unopened = nullptr;
char dlb_refusal[128] = "";

namespace {

constexpr const char DLBFILE[] = "qzshare";
constexpr const char DLBFILE2[] = "qzushare";

bool dlb_init_tried = false;

bool lib_dlb_init();
void lib_dlb_cleanup();
bool lib_dlb_fopen(dlb_handle *dp, const char *name, const char *mode);
int lib_dlb_fclose(dlb_handle *dp);
int lib_dlb_fread(char *buf, int size, int quan, dlb_handle *dp);
int lib_dlb_fseek(dlb_handle *dp, long pos, int whence);
char *lib_dlb_fgets(char *buf, int len, dlb_handle *dp);
int lib_dlb_fgetc(dlb_handle *dp);
long lib_dlb_ftell(dlb_handle *dp);

// The directory is read a block at a time and taken apart line by line in memory: a library
// is opened at every start, and a byte a call cost more than the rest of the start together.
struct dir_reader {
    FILE *fp;
    char block[4096];
    size_t at = 0, held = 0;

    // The next byte, or EOF at the end of the file (or a read that fails).
    int next() {
        if (at == held) {
            held = fread(block, 1, sizeof block, fp);
            at = 0;
            if (held == 0) {
                return EOF;
            }
        }
        return static_cast<unsigned char>(block[at++]);
    }
};

// One directory line, newline included; false for the end of the file, a line longer than
// DLB_MAX_LINE, or a line holding a zero byte.
bool read_dir_line(dir_reader &in, char *line, size_t size) {
    size_t n = 0;
    int c;
    while ((c = in.next()) != EOF) {
        if (c == '\0' || n + 1 >= size) {
            return false;
        }
        line[n++] = static_cast<char>(c);
        if (c == '\n') {
            line[n] = '\0';
            return true;
        }
    }
    return false;
}

// A decimal number within 0..INT32_MAX; p is moved past it.
bool read_number(const char *&p, long &out) {
    while (is_space(*p) && *p != '\n') {
        ++p;
    }
    bool neg = false;
    if (*p == '-' || *p == '+') {
        neg = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return false;
    }
    long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        if (v > INT32_MAX) {
            return false;
        }
    }
    out = neg ? -v : v;
    return true;
}

void free_directory(dlb_library *lp) {
    free(lp->dir);
    free(lp->sspace);
    lp->dir = nullptr;
    lp->sspace = nullptr;
}

} // namespace

bool read_library_directory(FILE *fp, dlb_library *lp) {
    char line[DLB_MAX_LINE + 2];
    dir_reader in{fp};
    lp->dir = nullptr;
    lp->sspace = nullptr;

    long hdr[5];
    if (!read_dir_line(in, line, sizeof line)) {
        return false;
    }
    const char *p = line;
    for (long &h : hdr) {
        if (!read_number(p, h)) {
            return false;
        }
    }
    long rev = hdr[0], nentries = hdr[1], strsize = hdr[2], total = hdr[4];
    if (rev != DLB_VERSION) {
        return false;
    }
    if (nentries < 0 || nentries > DLB_MAX_ENTRIES || strsize < nentries ||
        strsize > DLB_MAX_NAMESPACE || total < 0) {
        return false;
    }
    lp->rev = static_cast<int32_t>(rev);
    lp->nentries = static_cast<int32_t>(nentries);
    lp->strsize = static_cast<int32_t>(strsize);
    lp->dir = static_cast<dlb_entry *>(alloc(sizeof(dlb_entry) * (nentries ? nentries : 1)));
    lp->sspace = static_cast<char *>(alloc(strsize ? strsize : 1));

    long used = 0;
    for (long i = 0; i < nentries; ++i) {
        if (!read_dir_line(in, line, sizeof line)) {
            free_directory(lp);
            return false;
        }
        dlb_entry &e = lp->dir[i];
        e.handling = line[0];
        if (line[0] == '\n') {
            free_directory(lp);
            return false;
        }
        p = line + 1;
        while (is_space(*p) && *p != '\n') {
            ++p;
        }
        const char *name = p;
        while (*p && !is_space(*p)) {
            ++p;
        }
        long len = p - name;
        long offset;
        // The name and its zero must fit what is left of the name space.
        if (len == 0 || used + len + 1 > strsize || !read_number(p, offset)) {
            free_directory(lp);
            return false;
        }
        e.name = lp->sspace + used;
        memcpy(e.name, name, static_cast<size_t>(len));
        e.name[len] = '\0';
        used += len + 1;
        e.offset = static_cast<int32_t>(offset);
        e.size = 0;
    }
    // Members follow each other without gaps, so offsets never go back and none lies past
    // the end of the library.
    for (long i = 0; i < nentries; ++i) {
        long next = i + 1 < nentries ? lp->dir[i + 1].offset : total;
        if (lp->dir[i].offset < 0 || next < lp->dir[i].offset || next > total) {
            free_directory(lp);
            return false;
        }
        lp->dir[i].size = static_cast<int32_t>(next - lp->dir[i].offset);
    }
    return true;
}

namespace {

// Where the last member ends.
long library_size(const dlb_library *lp) {
    if (lp->nentries == 0) {
        return 0;
    }
    const dlb_entry &last = lp->dir[lp->nentries - 1];
    return static_cast<long>(last.offset) + last.size;
}

// The other library whose naming member lp holds, or null.
const char *names_another(const dlb_library *lp, const char *lib_name) {
    for (const char *other : {DLBFILE, DLBFILE2}) {
        if (same_text(other, lib_name)) {
            continue;
        }
        for (int j = 0; j < lp->nentries; ++j) {
            if (same_text(other, lp->dir[j].name)) {
                return other;
            }
        }
    }
    return nullptr;
}

} // namespace

bool open_library(const char *lib_name, dlb_library *lp) {
    dlb_refusal[0] = '\0';
    FILE *fp = fopen_datafile(lib_name, "rb", DATAPREFIX);
    if (!fp) {
        std::snprintf(dlb_refusal, sizeof dlb_refusal, "%s", file_error_cause(errno));
        return false;
    }
    if (!read_library_directory(fp, lp)) {
        std::snprintf(dlb_refusal, sizeof dlb_refusal, "%s", "its directory is damaged");
        fclose(fp);
        lp->fdata = nullptr;
        return false;
    }
    // A library cut short (a damaged copy) would hand out members it does not hold.
    const long held = fseek(fp, 0L, SEEK_END) == 0 ? ftell(fp) : -1;
    if (held < library_size(lp)) {
        std::snprintf(dlb_refusal, sizeof dlb_refusal, "it is cut short: %ld of its %ld bytes",
                      held < 0 ? 0L : held, library_size(lp));
        free_directory(lp);
        fclose(fp);
        lp->fdata = nullptr;
        return false;
    }
    // The other library under this one's name (the two swapped, or one copied over the other)
    // would be read for what it does not hold.
    if (const char *other = names_another(lp, lib_name)) {
        std::snprintf(dlb_refusal, sizeof dlb_refusal, "it is the data library %s", other);
        free_directory(lp);
        fclose(fp);
        lp->fdata = nullptr;
        return false;
    }
    lp->fdata = fp;
    fseek(fp, 0L, SEEK_SET);
    lp->fmark = 0;
    return true;
}

void close_library(dlb_library *lp) {
    if (lp->fdata) {
        fclose(lp->fdata);
    }
    free_directory(lp);
    memset(lp, 0, sizeof *lp);
}

namespace {

bool lib_dlb_init() {
    memset(dlb_libs, 0, sizeof dlb_libs);
    dlb_unopened = nullptr;
    if (!open_library(DLBFILE, &dlb_libs[0])) {
        dlb_unopened = DLBFILE;
        return false;
    }
    if (!open_library(DLBFILE2, &dlb_libs[1])) {
        close_library(&dlb_libs[0]);
        dlb_unopened = DLBFILE2;
        return false;
    }
    return true;
}

void lib_dlb_cleanup() {
    for (int i = 0; i < DLB_MAX_LIBS && dlb_libs[i].fdata; ++i) {
        close_library(&dlb_libs[i]);
    }
}

bool lib_dlb_fopen(dlb_handle *dp, const char *name, const char *mode) {
    for (int i = 0; i < DLB_MAX_LIBS && dlb_libs[i].fdata; ++i) {
        dlb_library *lp = &dlb_libs[i];
        for (int j = 0; j < lp->nentries; ++j) {
            if (same_text(name, lp->dir[j].name)) {
                dp->lib = lp;
                dp->start = lp->dir[j].offset;
                dp->size = lp->dir[j].size;
                dp->mark = 0;
                return true;
            }
        }
    }
    return false;
}

int lib_dlb_fclose(dlb_handle *dp) {
    return 0;
}

int lib_dlb_fread(char *buf, int size, int quan, dlb_handle *dp) {
    long left = static_cast<long>(dp->size) - dp->mark;
    if (static_cast<long long>(size) * quan > left) {
        quan = static_cast<int>(left / size);
    }
    if (quan <= 0) {
        return 0;
    }
    dlb_library *lp = dp->lib;
    long offset = static_cast<long>(dp->start) + dp->mark;
    if (lp->fmark != offset) {
        if (fseek(lp->fdata, offset, SEEK_SET) != 0) {
            lp->fmark = -1;
            return 0;
        }
        lp->fmark = static_cast<int32_t>(offset);
    }
    size_t nread = fread(buf, static_cast<size_t>(size), static_cast<size_t>(quan), lp->fdata);
    dp->mark += static_cast<int32_t>(size * static_cast<long>(nread));
    if (nread == static_cast<size_t>(quan)) {
        lp->fmark += static_cast<int32_t>(size * static_cast<long>(nread));
    } else {
        lp->fmark = -1; // a short read leaves the stream somewhere inside an item
    }
    return static_cast<int>(nread);
}

int lib_dlb_fseek(dlb_handle *dp, long pos, int whence) {
    // Clamped first, so no sum below can overflow.
    if (pos > INT32_MAX) {
        pos = INT32_MAX;
    } else if (pos < -static_cast<long>(INT32_MAX)) {
        pos = -static_cast<long>(INT32_MAX);
    }
    long curpos;
    switch (whence) {
    case SEEK_SET:
        curpos = pos;
        break;
    case SEEK_CUR:
        curpos = dp->mark + pos;
        break;
    case SEEK_END:
        curpos = dp->size - pos;
        break;
    default:
        return -1;
    }
    if (curpos < 0) {
        curpos = 0;
    }
    if (curpos > dp->size) {
        curpos = dp->size;
    }
    dp->mark = static_cast<int32_t>(curpos);
    return 0;
}

char *lib_dlb_fgets(char *buf, int len, dlb_handle *dp) {
    if (len <= 0) {
        return buf;
    }
    if (dp->mark >= dp->size) {
        return nullptr;
    }
    int i = 0;
    while (i < len - 1) {
        char c;
        if (lib_dlb_fread(&c, 1, 1, dp) != 1) {
            break;
        }
        buf[i++] = c;
        if (c == '\n') {
            break;
        }
    }
    buf[i] = '\0';
    // A member the library file cannot deliver ends here rather than giving empty lines.
    if (i == 0) {
        return nullptr;
    }
    char *cr = strchr(buf, '\r');
    if (cr) {
        *cr++ = '\n';
        *cr = '\0';
    }
    return buf;
}

int lib_dlb_fgetc(dlb_handle *dp) {
    char c;
    if (lib_dlb_fread(&c, 1, 1, dp) != 1) {
        return EOF;
    }
    // As fgetc does: a byte 0xFF is not the end of the member.
    return static_cast<unsigned char>(c);
}

long lib_dlb_ftell(dlb_handle *dp) {
    return dp->mark;
}

} // namespace

const dlb_procs_t lib_dlb_procs = {lib_dlb_init,   lib_dlb_cleanup, lib_dlb_fopen,
                                   lib_dlb_fclose, lib_dlb_fread,   lib_dlb_fseek,
                                   lib_dlb_fgets,  lib_dlb_fgetc,   lib_dlb_ftell};

bool dlb_init() {
    if (!dlb_init_tried) {
        dlb_procs = &lib_dlb_procs;
        dlb_initialized = dlb_procs->dlb_init_proc();
        dlb_init_tried = true;
    }
    return dlb_initialized;
}

void dlb_cleanup() {
    if (dlb_initialized) {
        dlb_procs->dlb_cleanup_proc();
        dlb_initialized = false;
    }
    dlb_init_tried = false;
}

const char *dlb_library_name(const dlb_handle *dp) {
    if (!dp || dp->fp || !dp->lib) {
        return nullptr;
    }
    return dp->lib == &dlb_libs[0] ? DLBFILE : DLBFILE2;
}

dlb_handle *dlb_fopen(const char *name, const char *mode) {
    if (!dlb_initialized || !name) {
        return nullptr;
    }
    dlb_handle *dp = static_cast<dlb_handle *>(alloc(sizeof(dlb_handle)));
    memset(dp, 0, sizeof *dp);
    if (dlb_procs->dlb_fopen_proc(dp, name, mode)) {
        dp->fp = nullptr;
        return dp;
    }
    FILE *fp = fopen_datafile(name, mode, DATAPREFIX);
    if (!fp) {
        free(dp);
        return nullptr;
    }
    dp->fp = fp;
    return dp;
}

int dlb_fclose(dlb_handle *dp) {
    if (!dlb_initialized || !dp) {
        return 0;
    }
    int ret = dp->fp ? fclose(dp->fp) : dlb_procs->dlb_fclose_proc(dp);
    free(dp);
    return ret;
}

int dlb_fread(char *buf, int size, int quan, dlb_handle *dp) {
    if (!dlb_initialized || !dp || size < 1 || quan < 1) {
        return 0;
    }
    if (dp->fp) {
        return static_cast<int>(
            fread(buf, static_cast<size_t>(size), static_cast<size_t>(quan), dp->fp));
    }
    return dlb_procs->dlb_fread_proc(buf, size, quan, dp);
}

int dlb_fseek(dlb_handle *dp, long pos, int whence) {
    if (!dlb_initialized || !dp) {
        return -1;
    }
    if (dp->fp) {
        return fseek(dp->fp, pos, whence);
    }
    return dlb_procs->dlb_fseek_proc(dp, pos, whence);
}

char *dlb_fgets(char *buf, int len, dlb_handle *dp) {
    if (!dlb_initialized || !dp) {
        return nullptr;
    }
    if (dp->fp) {
        return len > 0 ? fgets(buf, len, dp->fp) : buf;
    }
    return dlb_procs->dlb_fgets_proc(buf, len, dp);
}

int dlb_fgetc(dlb_handle *dp) {
    if (!dlb_initialized || !dp) {
        return EOF;
    }
    if (dp->fp) {
        return fgetc(dp->fp);
    }
    return dlb_procs->dlb_fgetc_proc(dp);
}

long dlb_ftell(dlb_handle *dp) {
    if (!dlb_initialized || !dp) {
        return 0;
    }
    if (dp->fp) {
        return ftell(dp->fp);
    }
    return dlb_procs->dlb_ftell_proc(dp);
}
