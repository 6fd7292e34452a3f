// Stand-ins for the shop and temple services that object and monster names need.
#pragma once

struct object;
struct monster;

// Writes the possessive word for an object ("あなたの" for the hero's own) into buf.
char *shk_your(char *buf, object *obj);
// Price the hero owes for an unpaid object.
long unpaid_cost(object *obj);
// Price of the unpaid contents of a container.
long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only);
// True when the square is a shop square whose goods cost money.
bool costly_spot(int x, int y);
// The name of a temple priest or minion, written into buf.
char *priestname(monster *mon, char *buf);
// The shopkeeper's own name.
const char *shkname(monster *shkp);
