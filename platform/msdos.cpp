// DOS services of the console: device information (raw mode) and the current drive.
#include "platform/msdos.h"

#include <cstring>

#include "core/decl.h"
#include "machine/machine.h"

int old_stdin = 0;
int old_stdout = 0;

namespace {

enum { DEV_ISDEV = 0x80, DEV_RAW = 0x20 };

} // namespace

// Interrupt 21h AX=4400h (get) or AX=4401h (set, DH = 0); returns DX.
int dos_ioctl(int handle, int mode, int value) {
    if (mode == 1) {
        mach_dos_set_device_info(handle, value & 0xFF);
        return mach_dos_get_device_info(handle);
    }
    return mach_dos_get_device_info(handle);
}

// In raw mode the console hands ^P, ^S and ^C to the game; files and pipes keep their mode.
void disable_ctrlP() {
    if (!iflags.rawio) {
        return;
    }
    old_stdin = dos_ioctl(0, 0, 0);
    old_stdout = dos_ioctl(1, 0, 0);
    if (old_stdin & DEV_ISDEV) {
        dos_ioctl(0, 1, old_stdin | DEV_RAW);
    }
    if (old_stdout & DEV_ISDEV) {
        dos_ioctl(1, 1, old_stdout | DEV_RAW);
    }
}

void enable_ctrlP() {
    if (!iflags.rawio) {
        return;
    }
    if (old_stdin) {
        dos_ioctl(0, 1, old_stdin);
    }
    if (old_stdout) {
        dos_ioctl(1, 1, old_stdout);
    }
}

// Interrupt 21h AH=0Eh with the drive named before the first ':' ('A' = 0).
void chdrive(const char *path) {
    const char *colon = std::strchr(path, ':');
    if (!colon || colon == path) {
        return;
    }
    char letter = colon[-1];
    if (letter >= 'a' && letter <= 'z') {
        letter = char(letter - 'a' + 'A');
    }
    mach_dos_select_drive(letter - 'A');
}
