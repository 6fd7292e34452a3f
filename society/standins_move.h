// Stand-ins for shops and temples the hero's steps enter and leave.
#pragma once

void u_left_shop(char *left, bool noisy);
void u_entered_shop(char *entered);
void intemple(int roomno);
bool block_door(int x, int y);
bool block_entry(int x, int y);
void add_damage(int x, int y, long cost);
void pay_for_damage(const char *dmgstr, bool cant_mollify);
void pet_distress(struct monster *mon, int how);
