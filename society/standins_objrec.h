// Stand-ins for shop work still to come that objects need: bills and freeing.
#pragma once

struct object;
struct monster;

void obfree(object *obj, object *merge_into);
void splitbill(object *obj, object *copy);
void addtobill(object *obj, bool in_inventory, bool dummy, bool silent);
void subfrombill(object *obj, monster *shkp);
monster *shop_keeper(int room);

extern object *billobjs; // used-up objects still on a shop bill
