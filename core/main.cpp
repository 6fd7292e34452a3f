// The program entry: build the game, then play it.
#include "core/allmain.h"
#include "core/pcmain.h"

int main(int argc, char **argv) {
    pcmain(argc, argv);
    moveloop();
    return 0;
}
