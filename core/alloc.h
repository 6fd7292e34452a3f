// The allocator that never returns without memory, and a pointer formatter for diagnostics.
#pragma once

#include <cstddef>

// n bytes from the heap; exhaustion ends the game through panic.
void *alloc(size_t n);
// Writes the pointer with "%p" into buf (at least 20 bytes) and returns buf.
char *fmt_ptr(const void *ptr, char *buf);
