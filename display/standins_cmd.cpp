// Stand-ins for searching, looking, naming and help: the neutral action,
// no time spent, until their own code is built.
#include "display/standins_cmd.h"

#include "display/standins.h"

int dosearch() {
    return dosearch0(0);
}

int do_mname() {
    return 0;
}

int ddocall() {
    return 0;
}

int dohelp() {
    return 0;
}

int dohistory() {
    return 0;
}

int dowhatis() {
    return 0;
}

int dowhatdoes() {
    return 0;
}

int doquickwhatis() {
    return 0;
}

int doidtrap() {
    return 0;
}

const char *dowhatdoes_core(char key, char *buf) {
    (void)key;
    (void)buf;
    return nullptr;
}

int getpos(int *x, int *y, bool force, const char *goal) {
    (void)x;
    (void)y;
    (void)force;
    (void)goal;
    return -1;
}
