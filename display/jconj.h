// Japanese verb and adjective forms for messages built from a plain verb and an ending.
#pragma once

// One known verb: its plain form and how it conjugates.
struct jconj_row {
    const char *verb;
    int column;  // where its kana row starts in hira_tab
    int type;    // 0 five-step, 1 upper one-step, 2 lower one-step, 3 "suru", 4 "kuru"
    int subtype; // five-step only: the sound change before "ta"/"te"
};

extern const jconj_row jconj_tab[];
extern const char *const hira_tab[];

// Each returns a static buffer that the next call of the same routine reuses; jconj (and so
// jpast and jpolite) returns `verb` itself when no row knows it.
const char *jconj(const char *verb, const char *ending);
const char *jpast(const char *verb);
const char *jpolite(const char *verb);
const char *jcan(const char *verb);
const char *jcannot(const char *verb);
const char *jconj_adj(const char *adjective);
