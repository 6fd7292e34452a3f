// Random bytes as a coded record stream: the reader delivers what the coding allows and stops
// at the end without reading past its buffer; and any bytes coded by the writer come back
// exactly, whatever the chunk sizes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "persist/save.h"

namespace {

void check(bool ok) {
    if (!ok) {
        abort();
    }
}

int memfile(const uint8_t *data, size_t size) {
    int fd = memfd_create("records", 0);
    check(fd >= 0);
    size_t done = 0;
    while (done < size) {
        ssize_t w = write(fd, data + done, size - done);
        check(w > 0);
        done += static_cast<size_t>(w);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// Decodes the whole file in chunks of the given sizes; stops at the first end.
std::vector<uint8_t> decode(int fd, const uint8_t *steps, size_t nsteps) {
    std::vector<uint8_t> out;
    minit();
    for (size_t i = 0;; ++i) {
        unsigned n = nsteps ? 1u + steps[i % nsteps] % 300u : 17u;
        std::vector<uint8_t> piece(n, 0xA5);
        int r = mread(fd, piece.data(), n);
        if (r < 0) {
            break;
        }
        check(r == 0);
        out.insert(out.end(), piece.begin(), piece.end());
        check(out.size() <= 256u * 1024u * 1024u);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // 1: the bytes as a coded stream. One that ends in a zero without its count would make
    // the second look past the end stop the program, as it must: that zero is left off.
    size_t end = 0;
    size_t i = 0;
    while (i < size) {
        i += data[i] == 0 ? 2 : 1;
    }
    end = i > size ? size - 1 : size;
    int fd = memfile(data, end);
    decode(fd, data, size < 8 ? size : 8);
    close(fd);

    // 2: the bytes coded by the writer, in chunks, then decoded in other chunks.
    int wfd = memfd_create("coded", 0);
    check(wfd >= 0);
    outbufp = 0;
    outrunlength = -1;
    bufon();
    for (size_t pos = 0, i = 0; pos < size; ++i) {
        size_t n = 1 + (size ? data[i % size] : 0) % 513;
        if (n > size - pos) {
            n = size - pos;
        }
        bwrite(wfd, data + pos, static_cast<unsigned>(n));
        pos += n;
    }
    bflush(wfd);
    bufoff();
    lseek(wfd, 0, SEEK_SET);
    // Decoded in whole pieces, the last piece may stop short: compare what came back whole.
    std::vector<uint8_t> back;
    minit();
    for (size_t pos = 0; pos < size;) {
        size_t n = 1 + data[(pos * 7) % size] % 97;
        if (n > size - pos) {
            n = size - pos;
        }
        std::vector<uint8_t> piece(n);
        check(mread(wfd, piece.data(), static_cast<unsigned>(n)) == 0);
        back.insert(back.end(), piece.begin(), piece.end());
        pos += n;
    }
    check(back.size() == size && (size == 0 || memcmp(back.data(), data, size) == 0));
    uint8_t extra;
    check(mread(wfd, &extra, 1) == -1);
    close(wfd);
    return 0;
}
