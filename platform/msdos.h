// DOS services of the console: device information (raw mode) and the current drive.
#pragma once

// Interrupt 21h AH=44h: mode 0 gets the device information of handle, 1 sets it to value.
int dos_ioctl(int handle, int mode, int value);
void disable_ctrlP();
void enable_ctrlP();
void chdrive(const char *path);

extern int old_stdin; // device information saved when raw mode was set; 0 = none
extern int old_stdout;
