// Stand-ins for level change: handlers the command table names.
#pragma once

int doup();
int dodown();
