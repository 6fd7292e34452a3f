// Stand-ins for objects in use and magic: handlers the command table names.
#pragma once

struct monster;
struct object;

int doddoremarm();
int doeat();
int doputon();
int dodrink();
int dowieldquiver();
int doread();
int doremring();
int dowield();
int dowear();
int dotakeoff();
int doswapweapon();
int dozap();
int docast();
int dodip();
int dosit();
int dotwoweapon();
int dovspell();
// Splits a gremlin-like creature in two; true when a copy was made.
bool split_mon(monster *mon, monster *attacker);
void dryup(int x, int y);
