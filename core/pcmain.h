// Start-up: command line, game directory, lock, windows, then a restored or a new game.
#pragma once

#include <cstddef>

// Builds the game from the command line; returns when the turn loop can run.
void pcmain(int argc, char **argv);
// Builds every part of a new game in order and greets the player.
void newgame();
// The greeting: new_game 1 for a new game, 0 after a restore.
void welcome(int new_game);
// Prints the two usage lines with the program name.
void qzusage();
// Changes to dir, named in the game's code (fatal when it fails; nothing for none or an empty
// name), and checks the score record when asked.
void chdirx(const char *dir, int check_record);
// Creates the message, status, map and inventory windows and shows them.
void display_gamewindows();
// Shows the help file of this port.
void port_help();

// ---- start-up refusals ----------------------------------------------------------------------

// The most of an outside text a refusal tells: what two lines of the console hold.
constexpr size_t TOLD_MAX = 160;
// Where a text told in a refusal comes from: the host (UTF-8: a setting, a name the host gave),
// the console (an argument, a file name as it is handed to the host), or the game itself.
enum told_from { FROM_HOST, FROM_CONSOLE, FROM_GAME };
// An outside text as a refusal tells it: in the game's code, and past TOLD_MAX bytes cut at a
// character with "..." after it, so that a value of any length leaves the refusal's own words
// in view (static result).
const char *told(const char *text, told_from from = FROM_HOST);
// A fatal start-up refusal of a text in the game's code (error() writes the console's).
[[noreturn]] void refuse(const char *text);
