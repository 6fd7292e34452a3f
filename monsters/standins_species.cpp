// Stand-ins for the item, sense and role questions of the species predicates.
#include "monsters/standins_species.h"

#include "core/decl.h"

species upermonst;

// No inventory or wielded weapon exists yet, so nothing is carried or worn.
object *hero_wielded() {
    return nullptr;
}
object *hero_pack() {
    return nullptr;
}

bool hero_unaware() {
    return false;
}
bool hero_blindfolded() {
    return false;
}
bool hero_wears_lenses() {
    return false;
}
bool hero_eyes_covered() {
    return false;
}

object *next_carried(const object *obj) {
    (void)obj;
    return nullptr;
}
int obj_kind(const object *obj) {
    (void)obj;
    return -1;
}
bool obj_is_artifact(const object *obj, int art) {
    (void)obj;
    (void)art;
    return false;
}
bool worn_gives_property(const object *obj, int property) {
    (void)obj;
    (void)property;
    return false;
}
const char *obj_unidentified_description(const object *obj) {
    (void)obj;
    return nullptr;
}
object *which_armor(monster *mon, std::uint32_t slot) {
    (void)mon;
    (void)slot;
    return nullptr;
}
bool defends(int adtyp, const object *obj) {
    (void)adtyp;
    (void)obj;
    return false;
}
bool protects(int adtyp, const object *obj) {
    (void)adtyp;
    (void)obj;
    return false;
}

bool is_fshk(monster *mon) {
    (void)mon;
    return false;
}
bool mon_has_amulet(monster *mon) {
    (void)mon;
    return false;
}
// Until vision exists every monster counts as perceived.
bool can_see_monster(monster *mon) {
    (void)mon;
    return true;
}
bool can_spot_monster(monster *mon) {
    (void)mon;
    return true;
}
