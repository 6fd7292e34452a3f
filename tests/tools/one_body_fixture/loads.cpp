// A fixture of the body check: copies of the bodies in weights.cpp under other names.

// The same ten lines under another name and other parameters, with comments and blank lines
// of its own.
int carried_load(const int *loads, int n) {
    int total = 0; // nothing carried yet

    for (int i = 0; i < n; i++) {
        if (loads[i] > 0) {
            total += loads[i];
        }
    }
    /* the pack holds no more */
    if (total > 1000) {
        total = 1000;
    }
    return total;
}

// One token apart from total_weight: a load of 0 is counted too.
int counted_load(const int *loads, int n) {
    int total = 0;
    for (int i = 0; i < n; i++) {
        if (loads[i] >= 0) {
            total += loads[i];
        }
    }
    if (total > 1000) {
        total = 1000;
    }
    return total;
}

// The allowed pair's other half.
bool is_loud(int volume) {
    return volume > 100;
}

// A copy of weight_bonus, past the limit.
int load_bonus(const int *loads, int n) {
    int bonus = 0;
    for (int i = 0; i < n; i++) {
        if (loads[i] > 10) {
            bonus += 2;
        } else {
            bonus += 1;
        }
    }
    bonus *= 3;
    bonus -= n;
    return bonus;
}
