// A fixture of the body check: the ten-line body the others are compared with, the pair of
// short bodies listed as allowed, and a record whose member function shares a body.

int total_weight(const int *weights, int count) {
    int total = 0;
    for (int i = 0; i < count; i++) {
        if (weights[i] > 0) {
            total += weights[i];
        }
    }
    if (total > 1000) {
        total = 1000;
    }
    return total;
}

bool is_heavy(int weight) {
    return weight > 100;
}

// An eleven-line body, past the limit: its copy is not looked for.
int weight_bonus(const int *weights, int count) {
    int bonus = 0;
    for (int i = 0; i < count; i++) {
        if (weights[i] > 10) {
            bonus += 2;
        } else {
            bonus += 1;
        }
    }
    bonus *= 3;
    bonus -= count;
    return bonus;
}

struct scale {
    // a member of a record is left out, whatever its body
    int sum(const int *weights, int count) {
        int total = 0;
        for (int i = 0; i < count; i++) {
            if (weights[i] > 0) {
                total += weights[i];
            }
        }
        if (total > 1000) {
            total = 1000;
        }
        return total;
    }
};
