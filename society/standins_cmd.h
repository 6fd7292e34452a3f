// Stand-ins for religion, quests and shops: handlers the command table names.
#pragma once

int dopay();
int dotalk();
int dosacrifice();
int dopray();
int doturn();
