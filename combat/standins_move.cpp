// Stand-ins for the fight code: until blows exist a bump into a monster spends the step,
// except that a safe pet is left for the step to swap places with.
#include "combat/standins_move.h"

#include "combat/attack.h"
#include "core/decl.h"
#include "display/display.h"
#include "display/do_name.h"
#include "hero/kelm.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

bool attack(monster *mon) {
    if (mon->tameness && flags.safe_pet && canspotmon(mon) && !u_has(prop::confusion) &&
        !hero_hallucinating() && !u_has(prop::stunned)) {
        return false;
    }
    nomul(0);
    return true;
}

void stumble_onto_mimic(monster *mon) {
    (void)mon;
}

void mdamageu(monster *mon, int n) {
    (void)mon;
    losehp(n, "monster", 1);
}

bool noattacks(const species *ptr) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind != 0) {
            return false;
        }
    }
    return true;
}
