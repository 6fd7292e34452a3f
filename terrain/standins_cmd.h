// Stand-ins for terrain, traps, tools and missiles: handlers the command table names.
#pragma once

struct object;

int dokick();
int doapply();
int doclose();
int doengrave();
int dofire();
int dojump();
int doopen();
int doforce();
int dorub();
int dothrow();
int dountrap();
void use_unicorn_horn(object *horn);
void reset_pick();
void reset_trapset();
