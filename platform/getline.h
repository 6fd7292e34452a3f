// Line input on the message line with two-byte editing, extended-command completion, and the
// wait for a key that dismisses a --More--.
#pragma once

enum { GETLIN_MAX = 80 }; // bytes a line may hold as typed

// Fills `out` (256 bytes) with the line in the internal code; ESC alone when cancelled.
void tty_getlin(const char *prompt, char *out);
// The same with a completion hook, which may extend the text typed so far in place and
// returns true when it did.
void hooked_tty_getlin(const char *prompt, char *out, bool (*hook)(char *text));
// Completes the text when exactly one extended command begins with it.
bool ext_cmd_getlin_hook(char *text);
// The index of the extended command typed after '#', or -1.
int tty_get_ext_cmd();
// Waits for LF, a key of `keys` (or null) or the extra --More-- key; the key goes to morc.
void xwaitforspace(const char *keys);
