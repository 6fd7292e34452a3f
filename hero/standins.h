// Stand-ins for hero-movement work still to come: moving, the track, burden, pickup.
#pragma once

void check_special_room(int leaving);
int pickup(int what);
void initrack();
void settrack();
int encumber_msg();
void lookaround();
void domove();
int monster_nearby();
void nomul(int nval);
void unmul(const char *msg);
void tele();
bool next_to_u();
