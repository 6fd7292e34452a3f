// Start-up: command line, game directory, lock, windows, then a restored or a new game.
#include "core/pcmain.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "combat/artifact.h"
#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/role.h"
#include "core/u_init.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/o_init.h"
#include "hero/do.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "machine/host.h"
#include "magic/do_wear.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/savelev.h"
#include "persist/topten.h"
#include "platform/msdos.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/pcunix.h"
#include "platform/windows.h"
#include "society/questpgr.h"
#include "terrain/engrave.h"

const char *told(const char *text, told_from from) {
    static char buf[TOLD_MAX + 4];
    const char *internal = from == FROM_GAME      ? text
                           : from == FROM_CONSOLE ? str2ic(text)
                                                  : outside_told(text);
    std::snprintf(buf, sizeof buf, "%s", internal);
    if (std::strlen(internal) > TOLD_MAX) {
        jcut(buf, TOLD_MAX);
        std::strcat(buf, "...");
    }
    return buf;
}

void refuse(const char *text) {
    error("%s", ic2str(text));
}

namespace {

// Copies a directory name (in the game's code) into kelmdir; one that does not fit is refused,
// since a cut name would send every file of the game somewhere else.
void set_kelmdir(const char *dir) {
    if (std::strlen(dir) >= sizeof kelmdir) {
        char text[TOLD_MAX + 64];
        std::snprintf(text, sizeof text, "Game directory name too long: %s", told(dir, FROM_GAME));
        refuse(text);
    }
    std::strcpy(kelmdir, dir);
}

// A directory name the host gave (UTF-8) in the game's code, as every text of the game is held;
// a file name is built on it in the console's code when it is used (fqname). False when some
// character of it has no form in the console's code: no file name could reach it.
bool host_dir_in_game_code(const char *dir, std::string &out) {
    bool whole = true;
    out = str2ic(outside2console(dir, &whole));
    return whole;
}

// The directory a leading -d switch names (the first pass's rules), or null.
const char *d_switch_dir(int argc, char **argv) {
    if (argc <= 1 || std::strncmp(argv[1], "-d", 2) != 0 || argv[1][2] == 'e') {
        return nullptr;
    }
    const char *dir = argv[1] + 2;
    if (*dir == '=' || *dir == ':') {
        dir++;
    }
    if (!*dir && argc > 2) {
        dir = argv[2];
    }
    return *dir ? dir : nullptr;
}

// Makes dir (as the host names it), as an absolute name, the game directory and every file
// prefix, and changes into it. A directory that does not exist keeps its name, so that the change
// reports it.
void set_game_directory(const char *dir) {
    std::string name;
    if (!host_dir_in_game_code(dir, name)) {
        char text[TOLD_MAX + 32];
        std::snprintf(text, sizeof text, "Cannot chdir to %s.", told(dir));
        refuse(text);
    }
    char absolute[1024];
    if (host_realdir(ic2str(name.c_str()), absolute, sizeof absolute) &&
        !host_dir_in_game_code(absolute, name)) {
        // (a directory above it has a name no file name could reach)
        char text[TOLD_MAX + 32];
        std::snprintf(text, sizeof text, "Cannot chdir to %s.", told(absolute));
        refuse(text);
    }
    set_kelmdir(name.c_str());
    char *prefix = static_cast<char *>(alloc(std::strlen(kelmdir) + 2));
    std::strcpy(prefix, kelmdir);
    append_slash(prefix);
    for (char *&p : fqn_prefix) {
        p = prefix;
    }
    chdirx(kelmdir, 1);
}

// Before a game exists nothing of it is worth keeping: its lock goes with the program.
void on_interrupt_exit(int sig) {
    if (levelfile0_held()) {
        clearlocks();
    }
    zethrun_exit(sig);
}

// Takes the switch value: the rest of the argument, else the next argument (consumed).
// Null when there is none.
const char *switch_value(int &argc, char **&argv) {
    const char *value = argv[0] + 2;
    if (*value) {
        return value;
    }
    if (argc > 1) {
        argc--;
        argv++;
        return argv[0];
    }
    return nullptr;
}

// Copies a typed name into plname, cut at a character boundary. A name of blanks only names
// no one: the player is asked instead.
void set_plname(const char *typed) {
    if (std::strspn(typed, " ") == std::strlen(typed)) {
        return;
    }
    const char *name = str2ic(typed);
    size_t n = 0;
    while (name[n]) {
        size_t step = (is_kanji(static_cast<unsigned char>(name[n])) && name[n + 1]) ? 2 : 1;
        if (n + step > PL_NSIZ - 1) {
            break;
        }
        n += step;
    }
    std::memcpy(plname, name, n);
    plname[n] = '\0';
}

// The shell hands the arguments over as UTF-8; the game reads them in the console's input code,
// as the same text typed at a prompt. A switch value with a character the code lacks is told and
// left out, never taken garbled.
std::vector<std::string> console_args;
std::vector<char *> console_argv;

char **arguments_in_console_code(int argc, char **argv) {
    console_args.assign(argv, argv + argc);
    for (int i = 1; i < argc; i++) {
        bool whole = true;
        std::string text = outside2console(argv[i], &whole);
        if (!whole) {
            raw_printf("引数「%s」には端末の漢字コードにない文字があります．", told(argv[i]));
            // the switch itself stays, so that what follows it is still read as before
            text = argv[i][0] == '-' && argv[i][1] ? std::string(argv[i], 2) : std::string();
        }
        console_args[i] = text;
    }
    console_argv.clear();
    for (std::string &a : console_args) {
        console_argv.push_back(a.data());
    }
    console_argv.push_back(nullptr);
    return console_argv.data();
}

void first_pass(int &argc, char **&argv) {
    if (argc > 1 && !std::strncmp(argv[1], "-d", 2) && argv[1][2] != 'e') {
        argc--;
        argv++;
        const char *dir = argv[0] + 2;
        if (*dir == '=' || *dir == ':') {
            dir++;
        }
        if (!*dir && argc > 1) {
            argc--;
            argv++;
            dir = argv[0];
        }
        if (!*dir) {
            error("Flag -d must be followed by a directory name.");
        }
        // already made the game directory of every prefix before the options were read
    }
    if (argc > 1) {
        if (!std::strncmp(argv[1], "-s", 2)) {
            chdirx(kelmdir, 0);
            init_jtrns();
            prscore(argc, argv);
            jputchar(0);
            zethrun_exit(0);
        }
        if (!std::strncmp(argv[1], "-?", 2) || !std::strncmp(argv[1], "--help", 6) ||
            !std::strncmp(argv[1], "/?", 2)) {
            qzusage();
            zethrun_exit(0);
        }
    }
}

void second_pass(int argc, char **argv) {
    while (argc > 1 && argv[1][0] == '-') {
        argc--;
        argv++;
        const char *arg = argv[0];
        const char *value;
        int i;
        switch (arg[1]) {
        case '?':
            qzusage();
            zethrun_exit(0);
        case '@':
            flags.random_all = 1;
            break;
        case 'D':
        case 'Z':
            flags.debug_mode = 1;
            break;
        case 'X':
            flags.explore_mode = 1;
            break;
        case 'a':
        case 'g':
        case 'p':
        case 'r':
            if (!(value = switch_value(argc, argv))) {
                return;
            }
            if (arg[1] == 'a' && (i = str2align(value)) >= 0) {
                flags.init_align = i;
            } else if (arg[1] == 'g' && (i = str2gend(value)) >= 0) {
                flags.init_gender = i;
            } else if (arg[1] == 'p' && (i = str2role(value)) >= 0) {
                flags.init_role = i;
            } else if (arg[1] == 'r' && (i = str2race(value)) >= 0) {
                flags.init_race = i;
            }
            break;
        case 'u':
            if (!(value = switch_value(argc, argv))) {
                win_raw_print("Player name expected after -u");
                return;
            }
            set_plname(value);
            break;
        case 'd':
            if (!strncmpi(arg + 1, "DEC", 3)) {
                switch_graphics(2);
            }
            break;
        case 'i':
            if (!strncmpi(arg + 1, "IBM", 3)) {
                switch_graphics(1);
            }
            break;
        case 'n':
            iflags.news = 0;
            break;
        default:
            if ((i = str2role(arg + 1)) >= 0) {
                flags.init_role = i;
                break;
            }
            raw_printf("\nUnknown switch: %s", told(arg, FROM_CONSOLE));
            qzusage();
            zethrun_exit(0);
        }
    }
}

// Level file 0 holds the game's instance number. After a rebuild it still holds the checkpoint
// the rebuilt save was made from, kept until that save is restored.
void write_level0() {
    if (rebuilt_save_pending()) {
        return;
    }
    int fd = create_levelfile(0, nullptr);
    if (fd < 0) {
        win_raw_print("Cannot create lock file");
        return;
    }
    kelmpid = 1;
    uint8_t bytes[4];
    for (int i = 0; i < 4; i++) {
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(kelmpid) >> (8 * i));
    }
    if (host_write(fd, bytes, sizeof bytes) != static_cast<long>(sizeof bytes)) {
        win_raw_print("Cannot create lock file");
    }
    game_close(fd);
}

// The restore path; false when the saved game could not be read.
bool restore_game(int fd) {
    boolean was_debug = flags.debug_mode;
    std::signal(SIGINT, on_interrupt);
    if (iflags.news) {
        win_display_file("news", 0);
        iflags.news = 0;
    }
    pline("セーブファイルを復元中．．．");
    win_mark_synch();
    if (!dorecover(fd)) {
        return false;
    }
    if (was_debug && !flags.debug_mode) {
        flags.debug_mode = 1;
    }
    check_special_room(0);
    if (flags.explore_mode) {
        pline("発見モードではスコアはのらないよ．");
    }
    if (flags.explore_mode || flags.debug_mode) {
        if (yn_function("セーブファイルを残しておきますか？", "yn", 'n') == 'n') {
            delete_savefile();
        }
    }
    flags.turn_used = 0;
    return true;
}

void start_new_game() {
    win_player_selection();
    newgame();
    if (flags.explore_mode) {
        pline("発見モードではスコアはのらないよ．");
    }
    flags.turn_used = 0;
    set_wear();
    pickup(1);
    sense_engr_at(u.x, u.y, 0);
}

} // namespace

void pcmain(int argc, char **argv) {
    // the program's name as the usage texts show it, in the game's code like any outside text
    static char program_name[TOLD_MAX + 4];
    std::snprintf(program_name, sizeof program_name, "%s",
                  told(argv[0] && argv[0][0] ? argv[0] : "Zethrun"));
    hname = program_name;
    choose_windows("tty");
    char cwd[1024];
    std::string start_dir;
    if (!host_getcwd(cwd, sizeof cwd)) {
        error("Zethrun: current directory path too long");
    }
    // a directory no file name can reach is one the program cannot go back to either
    if (host_dir_in_game_code(cwd, start_dir)) {
        if (start_dir.size() >= sizeof orgdir) {
            error("Zethrun: current directory path too long");
        }
        std::strcpy(orgdir, start_dir.c_str());
    }
    std::signal(SIGINT, on_interrupt_exit);
    on_hangup(hangup_end);

    // One game directory, absolute, for every file prefix: a relative name would be taken
    // again from inside the directory once start-up has changed into it.
    const char *dir = host_getenv("ZETHRUNDIR");
    if (!dir) {
        dir = host_getenv("KELMDIR");
    }
    if (const char *d_dir = d_switch_dir(argc, argv)) {
        dir = d_dir;
    }
    if (!dir && argv[0]) {
        // The binary's own directory, wherever it was started from (a relative name, a
        // link, the search path); one too long for the game directory is refused as such.
        std::snprintf(exepathbuf, sizeof exepathbuf, "%s", host_exe_dir());
        dir = std::strlen(host_exe_dir()) < sizeof exepathbuf ? exepathbuf : host_exe_dir();
    }
    if (dir) {
        set_game_directory(dir);
    }

    initoptions();
    if (!kelmdir[0]) {
        std::strcpy(kelmdir, orgdir);
    }
    argv = arguments_in_console_code(argc, argv);
    first_pass(argc, argv);
    u.hp = 1;
    u.x = 0;
    chdirx(kelmdir, 1);
    second_pass(argc, argv);
    // Without both data libraries no game can be made or restored (every data file is read
    // through them): the start ends here, naming the library and what is wrong with it, before
    // anything of a game is touched or a screen asks a question.
    if (!dlb_init()) {
        char text[TOLD_MAX + 256];
        std::snprintf(text, sizeof text, "Cannot open the data library %s%s (%s).",
                      told(fqn_prefix[DATAPREFIX] ? fqn_prefix[DATAPREFIX] : "", FROM_GAME),
                      dlb_unopened, dlb_refusal);
        refuse(text);
    }

    win_init_qzwindows(&argc, argv);
    if (!plname[0]) {
        win_askname();
    }
    plnamesuffix();
    if (flags.debug_mode && std::strcmp(plname, debug_name) != 0) {
        flags.debug_mode = 0;
        flags.explore_mode = 1;
    }

    std::snprintf(lock, sizeof lock, "%s", plname);
    regularize(lock);
    getlock();
    write_level0();

    x_maze_max = 78;
    y_maze_max = 20;
    vision_init(); // (the data library was opened, and checked, before the windows)
    display_gamewindows();

    int fd = restore_saved_game();
    if (fd < 0 || !restore_game(fd)) {
        start_new_game();
    }
    std::signal(SIGINT, SIG_IGN);
}

void qzusage() {
    // (the program's name was put in the game's code at the door: the console's is written here)
    char first[TOLD_MAX + 128];
    std::snprintf(first, sizeof first,
                  "\nUsage: %s [-d dir] -s [-r race] [-p profession] [maxrank] [name]...\n"
                  "       or",
                  hname);
    char second[TOLD_MAX + 128];
    std::snprintf(second, sizeof second,
                  "\n       %s [-d dir] [-u name] [-r race] [-p profession] [-[DX]] [-n]"
                  " [-I] [-i] [-d]",
                  hname);
    if (!iflags.window_inited) {
        raw_printf("%s", first);
        raw_printf("%s\n", second);
    } else {
        for (const char *text : {first, second}) {
            const char *console = ic2str(text);
            console_write(console, std::strlen(console));
        }
        console_write("\n", 1);
        flushout();
    }
}

void chdirx(const char *dir, int check_record) {
    if (dir && *dir) {
        if (host_chdir(ic2str(dir)) < 0) {
            char text[TOLD_MAX + 32];
            std::snprintf(text, sizeof text, "Cannot chdir to %s.", told(dir, FROM_GAME));
            refuse(text);
        }
        chdrive(dir);
    }
    if (check_record) {
        check_recordfile();
    }
}

void port_help() {
    win_display_file("msdoshlp.txt", 1);
}

void newgame() {
    flags.next_ident = 1;
    new_game_stamp();
    for (int i = 0; i < NUM_SPECIES; i++) {
        mvitals[i].mvflags = mons[i].geno & BIRTH_NO_CORPSE;
    }
    init_objects();
    flags.pantheon_role = -1;
    role_init();
    init_dungeons();
    init_artifacts();
    u_init();
    init_artifacts1();
    std::signal(SIGINT, on_interrupt);
    if (iflags.news) {
        win_display_file("news", 0);
    }
    load_qtlist();
    mklev();
    u_on_upstairs();
    vision_reset();
    check_special_room(0);
    flags.status_full_redraw = 1;
    monster *mtmp = level.monster_grid[u.x][u.y];
    if (mtmp && !mtmp->buried) {
        mnexto(mtmp);
    }
    makedog();
    docrt();
    save_currentstate();
    program_state.something_worth_saving++;
    // the story is told once the game can be saved, so a terminal closed while it is read
    // keeps the new game
    if (flags.legacy) {
        flush_screen(1);
        com_pager(1);
    }
    welcome(1);
}

void welcome(int new_game) {
    boolean female = upolyd() ? ((u.status_bits & hero_state::natural_female) != 0) : flags.female;
    char extra[64] = "";
    if (new_game || u.align_base[1] != u.align_base[0]) {
        std::snprintf(extra, sizeof extra, "%s", align_str(u.align_base[1]));
    }
    bool both_genders =
        (urole.allow & ROLE_GENDMASK & (ROLE_MALE | ROLE_FEMALE)) == (ROLE_MALE | ROLE_FEMALE);
    if (!urole.name.f &&
        ((new_game && both_genders) || (!new_game && female != flags.init_gender))) {
        size_t len = std::strlen(extra);
        std::snprintf(extra + len, sizeof extra - len, "の%s", genders[female].jname);
    }
    const char *rolename = (female && urole.jname.f) ? urole.jname.f : urole.jname.m;
    if (new_game) {
        pline("%s，%sの世界へ！このゲームではあなたは%sの%s(%s)だ．", Hello(1), "Morvane",
              urace.jnoun, rolename, extra);
    } else {
        pline("%s，%sの世界へ！あなたは%sの%sだ！", Hello(1), "Morvane", urace.jnoun, rolename);
    }
}

void display_gamewindows() {
    WIN_MESSAGE = win_create_qzwindow(WINDOW_MESSAGE);
    WIN_STATUS = win_create_qzwindow(WINDOW_STATUS);
    WIN_MAP = win_create_qzwindow(WINDOW_MAP);
    WIN_INVEN = win_create_qzwindow(WINDOW_MENU);
    win_display_qzwindow(WIN_STATUS, 0);
    win_display_qzwindow(WIN_MESSAGE, 0);
    clear_glyph_buffer();
    win_display_qzwindow(WIN_MAP, 0);
}
