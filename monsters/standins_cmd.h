// Stand-ins for monsters: handlers the command table names.
#pragma once

struct monster;
void aggravate();
void setmangry(monster *mon);
