// Stand-ins for the status setters, vomiting, hunger and hearing that the countdowns call.
#include "magic/standins_timers.h"

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "hero/standins.h"

namespace {

// Every make_ setter below goes through here. The time is clamped into the field, so -5 stores 0
// and anything above PROP_TIMEOUT stores PROP_TIMEOUT instead of spilling into the neighbouring
// bits.
void set_itimeout(int p, long xtime) {
    uint32_t t = xtime < 0                    ? 0
                 : xtime > long{PROP_TIMEOUT} ? PROP_TIMEOUT
                                              : static_cast<uint32_t>(xtime);
    // Bits outside the PROP_TIMEOUT mask are kept, so whatever else intrinsic records survives
    // when the timeout is replaced or ended.
    u.props[p].intrinsic = (u.props[p].intrinsic & ~PROP_TIMEOUT) | t;
    flags.status_dirty = 1;
}

} // namespace

void make_stunned(long xtime, bool talk) {
    set_itimeout(prop::stunned, xtime);
}

void make_confused(long xtime, bool talk) {
    set_itimeout(prop::confusion, xtime);
}

void make_blinded(long xtime, bool talk) {
    set_itimeout(prop::blinded, xtime);
}

void make_hallucinated(long xtime, bool talk, long mask) {
    set_itimeout(prop::hallucination, xtime);
}

void make_vomiting(long xtime, bool talk) {
    set_itimeout(prop::vomiting, xtime);
}

void vomit() {
    nomul(-2);
}

void morehungry(int n) {
    u.nutrition -= n;
}

int Hear_again() {
    flags.sound = 1;
    return 0;
}
