// Stand-ins for core work still to come: options, commands, status, attributes, timers.
#pragma once

// ---- options and configuration
// Sets every option default, then applies MORVANEOPTIONS (ZETHRUNOPTIONS, KELMOPTIONS).
void initoptions();
// The environment as the configuration code reads it.
const char *qz_getenv(const char *name);

// ---- command input
// Reads and runs one command; the keys of `cmd` first when given.
void rkelm(const char *cmd);
int pgetchar();
void pushch(int ch);
void savech(char ch);
char yn_function(const char *question, const char *choices, char def);
// True when a key is waiting to be read.
bool key_waiting();

// ---- status lines, attributes, countdowns, the starting hero
void bot();
void change_luck(int n);
void exercise(int attr, bool good);
void exerchk();
void restore_attrib();
int acurr(int attr);
void qz_timeout();
void fall_asleep(int how_long, bool wakeup_msg);
void u_init();
void ckmailstatus();
void add_debug_extended_commands();
void sanity_check();
void decl_init();
