// The random numbers of the game, drawn from the C library's 31-bit generator.
#include "core/rnd.h"

#include <climits>
#include <cstdlib>

#include "core/decl.h"

long rnd_raw() {
    return ::random();
}

int rn2(int x) {
    return static_cast<int>(::random() % x);
}

int rnd(int x) {
    return static_cast<int>(::random() % x) + 1;
}

int d(int n, int x) {
    int tmp = n;
    while (n-- > 0) {
        tmp += rn2(x);
    }
    return tmp;
}

int rnl(int x) {
    int i = rn2(x);
    int luck = hero_luck();
    if (luck == 0 || rn2(50 - luck) == 0) {
        return i;
    }
    int adjustment = (x <= 15 && luck >= -5) ? luck / 3 : luck;
    i -= adjustment;
    if (i < 0) {
        i = 0;
    } else if (i >= x) {
        i = x - 1;
    }
    return i;
}

int rne(int x) {
    int cap = (u.exp_level < 15) ? 5 : u.exp_level / 3;
    int tmp = 1;
    while (tmp < cap && !rn2(x)) {
        tmp++;
    }
    return tmp;
}

int rnz(int i) {
    // 64-bit intermediates: i * t passes 2^31 for large i.
    long long x = i;
    long long t = 1000 + rn2(1000);
    t *= rne(4);
    if (rn2(2)) {
        x = x * t / 1000;
    } else {
        x = x * 1000 / t;
    }
    // A result beyond an int is held at its largest value rather than wrapped.
    return x > INT_MAX ? INT_MAX : static_cast<int>(x);
}
