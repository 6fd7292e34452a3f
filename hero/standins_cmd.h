// Stand-ins for hero movement and inventory: handlers the command table names.
#pragma once

#include "hero/invent.h" // the inventory listings

#include "hero/kelm.h"

int dotele();
int dodrop();
int doddrop();
int doloot();
int dowipe();
int donull();
int dopickup();
int dolook();
int doride();
