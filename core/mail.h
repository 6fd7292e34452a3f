// The mail daemon: junk mail that now and then comes to the hero.
#pragma once

// Once a turn: checks whether mail has come and sends the daemon with it.
void ckmailstatus();
struct object;
// What reading a scroll of mail shows.
void readmail(object *scroll);
