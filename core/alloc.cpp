// The allocator that never returns without memory.
#include "core/alloc.h"

#include <cstdio>
#include <cstdlib>

#include "persist/end.h"

// Wraps malloc so that callers need no null check: failure goes to panic, and a zero size asks for
// one byte.
void *alloc(size_t n) {
    void *p = std::malloc(n ? n : 1);
    if (!p) {
        panic("Memory allocation failure; cannot get %u bytes", static_cast<unsigned>(n));
    }
    return p;
}

char *fmt_ptr(const void *ptr, char *buf) {
    std::snprintf(buf, 20, "%p", ptr);
    return buf;
}
