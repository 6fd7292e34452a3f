#include "persist/save.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "persist/end.h"
#include "persist/files.h"
#include "platform/pcsys.h"

// ---- writer state ----------------------------------------------------------------------------

unsigned char outbuf[RECORD_BUFSZ];
uint16_t outbufp = 0;
int16_t outrunlength = -1;
int bwritefd = -1;
bool compressing = false;

// ---- reader state ----------------------------------------------------------------------------

unsigned char inbuf[RECORD_BUFSZ];
uint16_t inbufsz = 0;
uint16_t inbufp = 0;
int16_t inrunlength = -1;
int mreadfd = -1;

namespace {

// The descriptor whose buffered write failed, so that the panic names its file.
int unwritten_fd = -1;

// One plain write of the whole block; a descriptor interrupted by a signal is written on.
long write_all(int fd, const void *buf, size_t n) {
    const unsigned char *p = static_cast<const unsigned char *>(buf);
    size_t done = 0;
    while (done < n) {
        ssize_t w = ::write(fd, p + done, n - done);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            break;
        }
        done += static_cast<size_t>(w);
    }
    return static_cast<long>(done);
}

void bputc(unsigned char c) {
    if (outbufp >= RECORD_BUFSZ) {
        // A full buffer that does not reach the file is the same loss as a short final write:
        // the buffer is still counted full, so bclose ends in the unwritten-data panic.
        if (write_all(bwritefd, outbuf, RECORD_BUFSZ) != RECORD_BUFSZ) {
            unwritten_fd = bwritefd;
            bclose(bwritefd);
        }
        outbufp = 0;
    }
    outbuf[outbufp++] = c;
}

int mgetc() {
    if (inbufp >= inbufsz) {
        ssize_t n;
        do {
            n = ::read(mreadfd, inbuf, RECORD_BUFSZ);
        } while (n < 0 && errno == EINTR);
        // A failed read is never taken as data: it counts as the end of the file.
        if (n <= 0) {
            inbufsz = 0;
            if (inbufp > RECORD_BUFSZ) {
                error("EOF on file #%d.\n", mreadfd);
            }
            inbufp = INBUF_EOF_SEEN;
            return -1;
        }
        inbufsz = static_cast<uint16_t>(n);
        inbufp = 0;
    }
    return inbuf[inbufp++];
}

} // namespace

void bufon() {
    compressing = true;
}

void bufoff() {
    if (outbufp) {
        outbufp = 0;
        const char *name = descriptor_name(unwritten_fd);
        unwritten_fd = -1;
        if (name) {
            panic("closing file with buffered data still unwritten (%s)", name);
        }
        panic("closing file with buffered data still unwritten");
    }
    outrunlength = -1;
    compressing = false;
}

void bflush(int fd) {
    bwritefd = fd;
    if (outrunlength >= 0) {
        bputc(0);
        bputc(static_cast<unsigned char>(outrunlength));
        outrunlength = -1;
    }
    if (outbufp) {
        if (write_all(fd, outbuf, outbufp) != outbufp) {
            unwritten_fd = fd;
            bclose(fd);
        }
    }
    outbufp = 0;
}

void bclose(int fd) {
    bufoff();
    // A file the disk did not take at its close is as lost as one whose write fell short.
    char name[FQN_MAX_FILENAME] = "";
    if (const char *known = descriptor_name(fd)) {
        snprintf(name, sizeof name, "%s", known);
    }
    if (game_close(fd) != 0 && name[0]) {
        panic("cannot close file #%d (%s)", fd, name);
    }
}

void bwrite(int fd, const void *loc, unsigned num) {
    const unsigned char *bp = static_cast<const unsigned char *>(loc);
    if (!compressing) {
        if (write_all(fd, loc, num) != static_cast<long>(num)) {
            if (const char *name = descriptor_name(fd)) {
                panic("cannot write %u bytes to file #%d (%s)", num, fd, name);
            }
            panic("cannot write %u bytes to file #%d", num, fd);
        }
        return;
    }
    bwritefd = fd;
    for (unsigned i = 0; i < num; ++i) {
        if (bp[i] == 0) {
            if (++outrunlength == 0xFF) {
                bputc(0);
                bputc(0xFF);
                outrunlength = -1;
            }
        } else {
            if (outrunlength >= 0) {
                bputc(0);
                bputc(static_cast<unsigned char>(outrunlength));
                outrunlength = -1;
            }
            bputc(bp[i]);
        }
    }
}

void minit() {
    inbufsz = 0;
    inbufp = 0;
    inrunlength = -1;
}

int mread(int fd, void *buf, unsigned len) {
    if (fd < 0) {
        error("Restore error; mread attempting to read file %d.", fd);
    }
    mreadfd = fd;
    unsigned char *out = static_cast<unsigned char *>(buf);
    for (unsigned i = 0; i < len; ++i) {
        if (inrunlength > 0) {
            --inrunlength;
            out[i] = 0;
            continue;
        }
        int c = mgetc();
        if (c < 0) {
            return -1;
        }
        out[i] = static_cast<unsigned char>(c);
        if (c == 0) {
            // A missing count byte at the very end stands for a run of one.
            int k = mgetc();
            inrunlength = static_cast<int16_t>(k < 0 ? 0 : k);
        }
    }
    return 0;
}
