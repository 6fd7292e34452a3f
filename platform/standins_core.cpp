// Stand-in for the key-waiting test: the BIOS keyboard status, until the keyboard code has it.
#include "platform/standins_core.h"

#include "machine/machine.h"

bool kbhit() {
    return bios_key_waiting();
}
