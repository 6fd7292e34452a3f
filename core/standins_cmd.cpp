// Stand-ins for debug mode, options and self-report: the neutral action,
// no time spent, until their own code is built.
#include "core/standins_cmd.h"

#include "core/flag.h"
#include "display/pline.h"

// Answers a set of debug and information commands without changing the state of the game. The
// handlers tied to a control key test flags.debug_mode and, outside debug mode, tell the player
// through pline that the key cannot be used; in debug mode they are silent. The handlers share no
// state beyond that flag, and each returns 0.
int wiz_gain_ac() {
    if (!flags.debug_mode) {
        pline("'^C'コマンドは使えない．");
    }
    return 0;
}

int wiz_detect() {
    if (!flags.debug_mode) {
        pline("'^E'コマンドは使えない．");
    }
    return 0;
}

int wiz_map() {
    if (!flags.debug_mode) {
        pline("'^F'コマンドは使えない．");
    }
    return 0;
}

int wiz_genesis() {
    if (!flags.debug_mode) {
        pline("'^G'コマンドは使えない．");
    }
    return 0;
}

int wiz_identify() {
    if (!flags.debug_mode) {
        pline("'^I'コマンドは使えない．");
    }
    return 0;
}

int wiz_gain_level() {
    if (!flags.debug_mode) {
        pline("'^J'コマンドは使えない．");
    }
    return 0;
}

int wiz_toggle_invulnerability() {
    if (!flags.debug_mode) {
        pline("'^N'コマンドは使えない．");
    }
    return 0;
}

int wiz_where() {
    if (!flags.debug_mode) {
        pline("'^O'コマンドは使えない．");
    }
    return 0;
}

int wiz_level_tele() {
    if (!flags.debug_mode) {
        pline("'^V'コマンドは使えない．");
    }
    return 0;
}

int wiz_wish() {
    if (!flags.debug_mode) {
        pline("'^W'コマンドは使えない．");
    }
    return 0;
}

// From here on the handlers do not look at the debug flag and print no refusal.
int wiz_show_display() {
    return 0;
}

int wiz_show_stats() {
    return 0;
}

int wiz_show_seenv() {
    return 0;
}

int wiz_show_vision() {
    return 0;
}

int wiz_show_wmodes() {
    return 0;
}

int doattributes() {
    return 0;
}

int doconduct() {
    return 0;
}

int doset() {
    return 0;
}

int dotogglepickup() {
    return 0;
}
