// Stand-ins for polymorphed forms, skills and techniques: the neutral action,
// no time spent, until their own code is built.
#include "combat/standins_cmd.h"

int polyatwill() {
    return 0;
}

int enhance_weapon_skill() {
    return 0;
}

int doinvoke() {
    return 0;
}

int dotech() {
    return 0;
}

int dobreathe() {
    return 0;
}

int dospit() {
    return 0;
}

int doremove() {
    return 0;
}

int dogaze() {
    return 0;
}

int dosummon() {
    return 0;
}

int dospinweb() {
    return 0;
}

int dohide() {
    return 0;
}

int domindblast() {
    return 0;
}
