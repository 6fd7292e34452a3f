// Experience points and experience levels: what kills are worth, gaining and losing levels.
#pragma once

struct monster;

constexpr int MAXULEV = 30;

long newuexp(int lev);
// Energy per level scaled by the role.
int enermod(int en);
int experience(monster *mon);
void more_experienced(int exp, int rexp);
void newexplevel();
void pluslvl(bool incr);
void losexp(const char *drainer, bool force);
long rndexp(bool gaining);
