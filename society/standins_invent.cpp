// Stand-ins for quest and shop work still to come: no quest artifact, no shops, no bills.
#include "society/standins_invent.h"

#include "dungeon/mkobj.h"
#include "society/standins_objrec.h"

// Answers with fixed values and ignores its arguments, except in delete_contents, which really
// empties a container through obj_extract_self and obfree.
bool is_quest_artifact(object *obj) {
    (void)obj;
    return false;
}

void artitouch() {}

void delete_contents(object *obj) {
    // Rereads the list head on each pass, so the loop ends only because obj_extract_self unlinks
    // inner first.
    while (object *inner = obj->contents) {
        obj_extract_self(inner);
        // Depth first: obfree hands only inner itself to dealloc_obj, so nested objects must go
        // before it.
        delete_contents(inner);
        obfree(inner, nullptr);
    }
}

bool same_price(object *a, object *b) {
    (void)a;
    (void)b;
    return true;
}

int inside_shop(int x, int y) {
    (void)x;
    (void)y;
    return 0;
}

bool inhishop(monster *shk) {
    (void)shk;
    return false;
}

void check_unpaid(object *obj) {
    (void)obj;
}

int doinvbill(int mode) {
    (void)mode;
    return 0;
}

void shopper_financial_report() {}

long stolen_value(object *obj, int x, int y, bool peaceful, bool silent) {
    (void)obj;
    (void)x;
    (void)y;
    (void)peaceful;
    (void)silent;
    return 0;
}
