// Help and looking: what a symbol, a key or a square is, and the help menu.
#pragma once

struct species;

// ---- globals ---------------------------------------------------------------------------------

// The lines of the help menu, ended by a null pointer. Outside debug mode the menu blanks the
// debug-mode line and ends the table after it, for the rest of the run.
extern const char *help_menu_items[];

// ---- procedures ------------------------------------------------------------------------------

int dohelp();
int dohistory();
int dowhatis();
int dowhatdoes();
int doquickwhatis();
int doidtrap();
// The engine of '/' and ';': quick picks one square on the map at once, without questions.
int do_look(int quick);
// Adds "または" and text to buf (256 bytes) unless buf holds text already; 1 when added.
int append_str(char *buf, const char *text);
// The explanation of a command key, written into buf (256 bytes); null when the key has none.
const char *dowhatdoes_core(char key, char *buf);
// Shows the entry of the help database "data" for a name. With a species and typed false the
// species' English name is the key; typed true means the player typed the text (and is told
// when nothing is known); no_question skips the question before the entry is shown.
void checkfile(const char *text, const species *ptr, bool typed, bool no_question);
