// The mail daemon: junk mail that now and then comes to the hero.
#pragma once

#include <cstdint>

// Commands read until the next mail comes; -1 none is on its way.
extern int32_t mustgetmail;

// Before each command is read: counts down to the next mail and sends the daemon with it.
void ckmailstatus();
struct object;
// What reading a scroll of mail shows.
void readmail(object *scroll);
