// Start-up: command line, game directory, lock, windows, then a restored or a new game.
#pragma once

// Builds the game from the command line; returns when the turn loop can run.
void pcmain(int argc, char **argv);
// Builds every part of a new game in order and greets the player.
void newgame();
// The greeting: new_game 1 for a new game, 0 after a restore.
void welcome(int new_game);
// Prints the two usage lines with the program name.
void qzusage();
// Changes to dir (fatal when it fails) and checks the score record when asked.
void chdirx(const char *dir, int check_record);
// Creates the message, status, map and inventory windows and shows them.
void display_gamewindows();
// Shows the help file of this port.
void port_help();
