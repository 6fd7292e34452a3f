// Prayer, sacrifice and turning undead.
#pragma once

int dopray();
int dosacrifice();
int doturn();
