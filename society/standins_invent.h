// Stand-ins for quest and shop work still to come that the pack needs.
#pragma once

struct object;
struct monster;

bool is_quest_artifact(object *obj);
// The hero takes the quest artifact in hand.
void artitouch();
// Frees everything inside a container (or statue).
void delete_contents(object *obj);
// Whether two unpaid objects would cost the same.
bool same_price(object *a, object *b);
// The shop room number of a square, 0 outside every shop.
int inside_shop(int x, int y);
// Whether the shopkeeper stands in its own shop.
bool inhishop(monster *shk);
// Charges for a use of an unpaid object.
void check_unpaid(object *obj);
// mode 0: how many used-up objects are on the bill; mode 1 lists them.
int doinvbill(int mode);
// The hero's credit and debt in the shops of the level.
void shopper_financial_report();
// Charges the hero for a shop object used up or taken away outside the shop.
long stolen_value(object *obj, int x, int y, bool peaceful, bool silent);
