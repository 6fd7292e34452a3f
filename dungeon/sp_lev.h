// Special-level files: loading a level description and placing what it names.
#pragma once

struct room;

// Fills a special room of a level file (its monsters, gold, stock) and sets its level flag.
void fill_room(room *croom, bool prefilled);
