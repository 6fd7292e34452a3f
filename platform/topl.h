// The message line: joining, --More--, long lines, the history and questions on the top line.
#pragma once

#include "core/flag.h"
#include "platform/windows.h"
#include "platform/wintty.h"

// The message window's stop bit: further messages are not shown until the next key read.
enum { WIN_STOP = WIN_CANCEL };

enum { TOPLINES_SIZE = 304 };

// ---- globals ---------------------------------------------------------------------------------

extern char toplines[TOPLINES_SIZE]; // the text now on the message line
extern long yn_number;               // the count typed after '#' in a question
extern char morc; // the key that ended the last --More-- or paged menu; 0 for Enter or none

// ---- procedures ------------------------------------------------------------------------------

void update_topl(const char *text);
void more();
void addtopl(const char *text);
void redotoplin(const char *text);
void putsyms(const char *text);
void raw_putsyms(const char *text);
void removetopl(int n);
void topl_putsym(char c);
int tty_doprev_message();
// ^P while a question or a typed line waits: shows earlier messages as msg_window says.
// True when the prompt must be shown again (the message line was cleared for the recall).
bool recall_at_prompt(bool &history_shown);
// Clears what a recall left on the message line before the prompt comes back.
void clear_recall();
char tty_yn_function(const char *question, const char *choices, char def);

// Slots 9 and 10 for the message window.
void clear_message_window(winid window);
void display_message_window(winid window, boolean blocking);
// The character is one of the list's (the end of the string is in no list).
bool char_in_list(const char *list, char c);
