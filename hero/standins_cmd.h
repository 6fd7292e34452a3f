// Stand-ins for hero movement and inventory: handlers the command table names.
#pragma once

int dotele();
int dodrop();
int doddrop();
int ddoinv();
int dotypeinv();
int doloot();
int doorganize();
int dowipe();
int donull();
int dopickup();
int dolook();
int doprwep();
int doprarm();
int doprring();
int dopramulet();
int doprtool();
int doprinuse();
int doprgold();
int doride();
// Whether the hero could step from (x, y) by (dx, dy); mode 0 moves for real.
bool test_move(int x, int y, int dx, int dy, int mode);
