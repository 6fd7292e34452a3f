// Monster names: what the hero calls a creature, by what it can see or sense of it, and the
// made-up words of hallucination.
#include "display/do_name.h"

#include <cstdio>
#include <cstring>

#include "core/botl.h"
#include "core/color.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "society/priest.h"
#include "society/shk.h"

// ---- tables ----------------------------------------------------------------------------------

const char *const bogusmons[] = {
    "jumbo shrimp",                                   // 0
    "giant pigmy",                                    // 1
    "gnu",                                            // 2
    "killer penguin",                                 // 3
    "giant cockroach",                                // 4
    "giant slug",                                     // 5
    "pterodactyl",                                    // 6
    "tyrannosaurus rex",                              // 7
    "rot grub",                                       // 8
    "bookworm",                                       // 9
    "master lichen",                                  // 10
    "hologram",                                       // 11
    "jester",                                         // 12
    "attorney",                                       // 13
    "sleazoid",                                       // 14
    "killer tomato",                                  // 15
    "amazon",                                         // 16
    "robot",                                          // 17
    "battlemech",                                     // 18
    "rhinovirus",                                     // 19
    "harpy",                                          // 20
    "lion-dog",                                       // 21
    "rat-ant",                                        // 22
    "Y2K bug",                                        // 23
    "grue",                                           // 24
    "Christmas-tree monster",                         // 25
    "luck sucker",                                    // 26
    "paskald",                                        // 27
    "brogmoid",                                       // 28
    "dornbeast",                                      // 29
    "Ancient Multi-Hued Dragon",                      // 30
    "Evil Iggy",                                      // 31
    "emu",                                            // 32
    "kestrel",                                        // 33
    "xeroc",                                          // 34
    "venus flytrap",                                  // 35
    "creeping coins",                                 // 36
    "siren",                                          // 37
    "killer bunny",                                   // 38
    "rodent of unusual size",                         // 39
    "Smokey the bear",                                // 40
    "Luggage",                                        // 41
    "Ent",                                            // 42
    "tangle tree",                                    // 43
    "wiggle",                                         // 44
    "white rabbit",                                   // 45
    "snark",                                          // 46
    "pushmi-pullyu",                                  // 47
    "smurf",                                          // 48
    "tribble",                                        // 49
    "Klingon",                                        // 50
    "Borg",                                           // 51
    "Ewok",                                           // 52
    "Totoro",                                         // 53
    "ohmu",                                           // 54
    "youma",                                          // 55
    "nyaasu",                                         // 56
    "Godzilla",                                       // 57
    "King Kong",                                      // 58
    "earthquake beast",                               // 59
    "Invid",                                          // 60
    "Terminator",                                     // 61
    "boomer",                                         // 62
    "Dalek",                                          // 63
    "microscopic space fleet",                        // 64
    "Ravenous Bugblatter Beast of Traal",             // 65
    "teenage mutant ninja turtle",                    // 66
    "samurai rabbit",                                 // 67
    "aardvark",                                       // 68
    "Audrey II",                                      // 69
    "witch doctor",                                   // 70
    "one-eyed one-horned flying purple people eater", // 71
    "Barney the dinosaur",                            // 72
    "Azog the Orc King",                              // 73
    "Morgoth",                                        // 74
    "commando",                                       // 75
    "green beret",                                    // 76
    "sherman tank",                                   // 77
    "Jedi knight",                                    // 78
    "tie fighter",                                    // 79
    "protocol droid",                                 // 80
    "R2 unit",                                        // 81
    "Emperor",                                        // 82
    "Vorlon",                                         // 83
    "keg",                                            // 84
    "Diet Pepsi",                                     // 85
    "questing beast",                                 // 86
    "Predator",                                       // 87
    "green light",                                    // 88
    "automobile",                                     // 89
    "invisible Wizard of Yendor",                     // 90
    "piece of yellowish-brown glass",                 // 91
    "wand of nothing",                                // 92
    "ocean",                                          // 93
    "ballpoint pen",                                  // 94
    "paper cut",                                      // 95
    "umbrella octopus",                               // 96
    "grumbling teapot",                               // 97
    "pocket tornado",                                 // 98
    "mother-in-law",                                  // 99
};
// The array takes its size from its entries, while rndmonnam draws with NUM_BOGUSMONS. The check
// keeps the two equal, so a draw can neither run past the end nor miss an entry.
static_assert(sizeof bogusmons / sizeof bogusmons[0] == NUM_BOGUSMONS, "every entry written");

// Entries are modifiers that stand directly before a noun. Tastes and patterns are mixed in with
// the colours, and hcolor draws from all of them evenly.
const char *const hcolors[] = {
    "紫外色の",                 // 0
    "赤外色の",                 // 1
    "青色がかったオレンジ色の", // 2
    "赤みがかった緑色の",       // 3
    "暗い白色の",               // 4
    "明るい黒の",               // 5
    "水色がかったピンク色の",   // 6
    "塩辛い",                   // 7
    "甘い",                     // 8
    "すっぱい",                 // 9
    "苦い",                     // 10
    "しま模様の",               // 11
    "らせん状の",               // 12
    "波状の",                   // 13
    "格子模様状の",             // 14
    "チェック状の",             // 15
    "放射状の",                 // 16
    "ペーズリー模様の",         // 17
    "しみ状の",                 // 18
    "青色の斑点状の",           // 19
    "点状の",                   // 20
    "四角形状の",               // 21
    "丸状の",                   // 22
    "三角状の",                 // 23
    "日本酒色の",               // 24
    "ぶどう酒色の",             // 25
    "桜色の",                   // 26
    "藤色の",                   // 27
    "レモンライム色の",         // 28
    "苺バナナ色の",             // 29
    "ペパーミント色の",         // 30
    "ロマンチックな色の",       // 31
    "まぶしい",                 // 32
};
static_assert(sizeof hcolors / sizeof hcolors[0] == NUM_HCOLORS, "every entry written");

// The last entry is reserved for a cancelled coyote and coyotename never draws it at random, so
// new jokes belong before it.
const char *const coynames[] = {
    "肉食犬科卑劣属",     // 0
    "路走鳥食科消化属",   // 1
    "食欲強科何物食属",   // 2
    "飢餓科飢餓属",       // 3
    "食欲強科凡何物食属", // 4
    "食欲科鳥食属",       // 5
    "餓死科凄絶属",       // 6
    "永久科餓鬼属",       // 7
    "飢餓科野卑属",       // 8
    "餓死科卑劣利口属",   // 9
    "食欲科垂涎属",       // 10
    "石頭科恋母王属",     // 11
    "肉食狼科垂涎属",     // 12
    "石頭科貪欲属",       // 13
    "常準備科食欲強属",   // 14
    "欲望科巨大属",       // 15
    "腹減科蚤沢山属",     // 16
    "過信科卑劣属",       // 17
    "神経質犬科大王属",   // 18
    "奇怪科嗜好属",       // 19
    "復讐科揶揄属",       // 20
    "犬科犬属",           // 21: the cancelled coyote
};
static_assert(sizeof coynames / sizeof coynames[0] == NUM_COYNAMES, "every entry written");

// rndghostname draws from these evenly; the order carries no meaning.
const char *const ghostnames[] = {
    "イルマ",       // 0
    "ボルク",       // 1
    "セレナ",       // 2
    "ダグ",         // 3
    "エンリケ",     // 4
    "フィオナ",     // 5
    "ゴドー",       // 6
    "ハルカ",       // 7
    "イーヴォ",     // 8
    "ユリアン",     // 9
    "カスパル",     // 10
    "リーネ",       // 11
    "マルタ",       // 12
    "ニコ",         // 13
    "オスヴァルト", // 14
    "ペトラ",       // 15
    "クヴィン",     // 16
    "ラウラ",       // 17
    "シグルン",     // 18
    "トビアス",     // 19
    "ウルスラ",     // 20
    "ヴェルナー",   // 21
    "ヤスミン",     // 22
    "ゼノ",         // 23
    "アキラ",       // 24
    "ベルタ",       // 25
    "千代",         // 26
    "大吾",         // 27
    "小夜",         // 28
    "源太",         // 29
    "菊乃",         // 30
    "平蔵",         // 31
    "凛",           // 32
};
static_assert(sizeof ghostnames / sizeof ghostnames[0] == NUM_GHOSTNAMES, "every entry written");

// Colour words of object colours, by colour number; the default colour reads as colourless.
const char *const c_obj_colors[] = {
    "無色の",         // CLR_NONE
    "赤い",           // CLR_RED
    "緑色の",         // CLR_GREEN
    "茶色の",         // CLR_BROWN
    "青い",           // CLR_BLUE
    "赤紫色の",       // CLR_MAGENTA
    "水色の",         // CLR_CYAN
    "灰色の",         // CLR_GRAY
    "黒い",           // CLR_BLACK
    "橙色の",         // CLR_ORANGE
    "明るい緑色の",   // CLR_BRIGHT_GREEN
    "黄色い",         // CLR_YELLOW
    "明るい青色の",   // CLR_BRIGHT_BLUE
    "明るい赤紫色の", // CLR_BRIGHT_MAGENTA
    "明るい水色の",   // CLR_BRIGHT_CYAN
    "白い",           // CLR_WHITE
};
// Checks the count only. The order must still follow the colour numbers, because rndcolor uses a
// colour number as the index.
static_assert(sizeof c_obj_colors / sizeof c_obj_colors[0] == CLR_MAX, "one word a colour");

// Indexed by the CS_ constants, so the order must match them. The CS_SILLY_THING entry holds a %s
// and needs to go through a formatter with one string argument.
const char *const c_common_strings[] = {
    "何も起きなかった．",       // CS_NOTHING_HAPPENS
    "いい加減にしろ！",         // CS_ENOUGH_TRIES
    "%sなんて馬鹿げている．",   // CS_SILLY_THING
    "一瞬身震いした．",         // CS_SHUDDER
    "何か",                     // CS_SOMETHING
    "何か",                     // CS_SOMETHING_CAP
    "また動けるようになった．", // CS_MOVE_AGAIN
    "え？",                     // CS_NEVER_MIND
    "視界がはっきりした．",     // CS_VISION_CLEARS
};
static_assert(sizeof c_common_strings / sizeof c_common_strings[0] == NUM_COMMON_STRINGS,
              "every entry written");

namespace {

// One buffer is shared by x_monnam and the wrappers that return its result. Each call overwrites
// the previous name, so a message that mentions two monsters has to copy the first name before
// asking for the second.
char monnam_buf[MONNAM_BUFSZ];

// ---- bounded text building: cuts fall between two characters

const species *species_of(monster *mon) {
    // Gives null for a species number outside the table. Callers have to check, because the result
    // is passed on as it is.
    return valid_species(mon->species_number) ? &mons[mon->species_number] : nullptr;
}

// The species name in the form for the monster's sex, or the word for "something" when the species
// number is not valid.
const char *species_text(monster *mon) {
    const species *ptr = species_of(mon);
    return ptr ? jtrns_mon_gen(ptr->mname, mon->female) : c_common_strings[CS_SOMETHING];
}

// Returns no bits for a square off the map or while no vision table is set, so callers then treat
// the square as out of sight. The table is indexed row first, unlike level.cells.
uint8_t vision_bits(int x, int y) {
    if (viz_array == nullptr || x < 0 || x >= COLNO || y < 0 || y >= ROWNO) {
        return 0;
    }
    return viz_array[y][x];
}

// Decides first whether the hero has a view of the monster, then whether something hides it. The
// species pointer may be null, which only rules out infravision.
bool monster_is_seen(monster *mon, const species *ptr) {
    const bool blind = hero_blind();
    const uint8_t bits = vision_bits(mon->x, mon->y);
    // A long worm can be in view through its body, even when the square of its head is not in
    // sight.
    bool in_view =
        (mon->species_number == PM_LONG_WORM && worm_known(mon)) || (bits & IN_SIGHT) != 0;
    // Infravision helps only a hero who can see, against a species that gives off heat, along an
    // open line of sight. It covers squares that could be seen but are not in sight.
    if (!in_view && !blind && ptr != nullptr && (ptr->flags3 & HABIT_INFRAVISIBLE) &&
        (bits & COULD_SEE) && hero_infravision()) {
        in_view = true;
    }
    if (!in_view) {
        return false;
    }
    // These conditions overrule every kind of view, the worm and infravision cases included.
    // Seeing invisible cancels only the first; a hidden or buried monster, or a buried hero, still
    // means no sight.
    return (!mon->invisible || hero_sees_invisible()) && !mon->hidden && !mon->buried &&
           !u_buried();
}

bool monster_is_sensed(monster *mon, const species *ptr) {
    if (ptr == nullptr || (ptr->flags1 & BODY_MINDLESS)) {
        return false;
    }
    const bool blind = hero_blind();
    const bool telepathic = hero_telepathic();
    // Telepathy has no distance limit for a blind hero. A hero who can see gets it only from an
    // extrinsic source, and only for monsters nearby.
    if (blind && telepathic) {
        return true;
    }
    if (!blind && u.props[prop::telepathy].extrinsic && dist2(u.x, u.y, mon->x, mon->y) <= 36) {
        return true;
    }
    if (u_has(prop::detect_monsters)) {
        return true;
    }
    // warn_of_species is a mask of flags2 bits rather than a species number, so one warning can
    // cover every species that shares a trait.
    return u_has(prop::warn_of_monsters) &&
           (ptr->flags2 & static_cast<uint32_t>(flags.warn_of_species)) != 0;
}

// Changes the first byte in place, so the string must be writable. The callers here pass the
// shared name buffer and return the same pointer.
char *raised(char *s) {
    s[0] = highc(s[0]);
    return s;
}

bool named(monster *mon) {
    return mon_name(mon) != nullptr;
}

} // namespace

// Seen or sensed by any means. x_monnam uses this wider test to decide whether the hero can tell
// what the monster is.
bool canspotmon(monster *mon) {
    const species *ptr = species_of(mon);
    return monster_is_seen(mon, ptr) || monster_is_sensed(mon, ptr);
}

// Sight alone: a monster known only through telepathy, detection or warning gives false here,
// though canspotmon gives true.
bool can_see_monster(monster *mon) {
    return monster_is_seen(mon, species_of(mon));
}

// Builds the name in the shared buffer through a chain of special cases, each returning early. The
// article never adds text; it only affects the unseen test and the shopkeeper's adjective, so
// ARTICLE_A and ARTICLE_NONE give the same wording.
char *x_monnam(monster *mon, int article, const char *adjective, int suppress, bool called) {
    char *buf = monnam_buf;
    const size_t size = sizeof monnam_buf;
    buf[0] = '\0';
    const bool game_over = program_state.gameover != 0;
    // Once the game is over, names are real whatever state the hero was in.
    if (game_over) {
        suppress |= SUPPRESS_HALLUCINATION;
    }
    // Must come before the test for unseen monsters. ARTICLE_YOUR skips that test, so without this
    // step a caller asking for "your" would get the name of an unseen monster that is not a pet.
    if (article == ARTICLE_YOUR && mon->tameness <= 0) {
        article = ARTICLE_THE;
    }
    // A suppress bit removes a detail from the name even when it applies. Hallucination is worked
    // out once here, so the branches below agree on it.
    const bool show_halluc = hero_hallucinating() && !(suppress & SUPPRESS_HALLUCINATION);
    const bool show_invisible = mon->invisible && !(suppress & SUPPRESS_INVISIBLE);
    const bool show_saddle = !(suppress & SUPPRESS_SADDLE);

    // An unseen monster is just "someone". Exceptions are a pet asked for with ARTICLE_YOUR, the
    // steed, whatever has swallowed the hero, the end of the game and callers that pass
    // SUPPRESS_IT.
    if (!canspotmon(mon) && article != ARTICLE_YOUR && !game_over && mon != u.steed &&
        !(u_swallowed() && mon == u.holder) && !(suppress & SUPPRESS_IT)) {
        append_text(buf, size, "何者か");
        return buf;
    }

    if (mon->is_priest || mon->is_minion) {
        // priestname takes no suppress flags, so the hero's resistance and the monster's
        // invisibility are changed around the call and put back afterwards. Do not add a return
        // between the saving and the restoring, or the changes would stay in the game state.
        const hero_property saved_resistance = u.props[prop::hallucination_resistance];
        const uint8_t saved_invisible = mon->invisible;
        if (!show_halluc) {
            // the resistance is the item word the hallucination test reads; a carried
            // artifact's bit stands for it for this one naming
            u.props[prop::hallucination_resistance].extrinsic |=
                static_cast<uint32_t>(FROM_CARRIED_ARTIFACT);
        }
        if (!show_invisible) {
            mon->invisible = 0;
        }
        char pbuf[MONNAM_BUFSZ];
        pbuf[0] = '\0';
        priestname(mon, pbuf);
        u.props[prop::hallucination_resistance] = saved_resistance;
        mon->invisible = saved_invisible;
        // Article, adjective and saddle play no part in a priest's or minion's name.
        append_text(buf, size, pbuf);
        return buf;
    }

    // A hallucinating hero skips this branch and gets a random name further down, like for any
    // other monster.
    if (mon->is_shopkeeper && !show_halluc) {
        const char *shk = shkname(mon);
        if (adjective != nullptr && article == ARTICLE_THE) {
            append_text(buf, size, adjective);
            append_text(buf, size, shk);
        } else if (mon->species_number == PM_SHOPKEEPER && !show_invisible) {
            append_text(buf, size, shk);
        } else {
            const species *ptr = species_of(mon);
            append_text(buf, size, shk);
            append_text(buf, size, "という名の");
            append_text(buf, size, show_invisible ? "姿の見えない" : "");
            append_text(buf, size, ptr ? jtrns_mon(ptr->mname) : c_common_strings[CS_SOMETHING]);
        }
        return buf;
    }

    // Most wrappers give no adjective, so this pointer is often null and append_text has to accept
    // that.
    append_text(buf, size, adjective);
    if (show_invisible) {
        append_text(buf, size, "姿の見えない");
    }
    // Tests hallucination itself rather than show_halluc, so the saddle stays out of the name even
    // when the caller suppresses the hallucinated one.
    if (show_saddle && (mon->worn_mask & WORN_SADDLE) && !hero_blind() && !hero_hallucinating()) {
        append_text(buf, size, "鞍のついている");
    }
    const char *own = mon_name(mon);
    // The order sets the priority. A random name hides a given one, a ghost always says whose
    // ghost it is, and called decides whether a given name is followed by the species or stands
    // alone.
    if (show_halluc) {
        append_text(buf, size, rndmonnam());
    } else if (own != nullptr && mon->species_number == PM_GHOST) {
        append_text(buf, size, own);
        append_text(buf, size, "の幽霊");
    } else if (own != nullptr && called) {
        append_text(buf, size, own);
        append_text(buf, size, "という名の");
        append_text(buf, size, species_text(mon));
    } else if (own != nullptr) {
        append_text(buf, size, own);
    } else if (mon->species_number >= PM_ARCHEOLOGIST && mon->species_number <= PM_WIZARD &&
               !In_endgame(&u.level_now)) {
        const char *title = rank_of(mon->experience_level, mon->species_number, mon->female);
        // rank_of may find no title; the species name then stands in.
        append_text(buf, size, title ? title : species_text(mon));
    } else {
        append_text(buf, size, species_text(mon));
    }
    return buf;
}

// ---- the wrappers ----------------------------------------------------------------------------

char *mon_nam(monster *mon) {
    // A monster with a name of its own loses the saddle remark, because the name already
    // identifies it. Most of the wrappers below repeat this rule.
    return x_monnam(mon, ARTICLE_THE, nullptr, named(mon) ? SUPPRESS_SADDLE : 0, false);
}
char *Monnam(monster *mon) {
    return raised(mon_nam(mon));
}
char *l_monnam(monster *mon) {
    // Passes called as true, so a named monster reads as its name followed by its species, not as
    // the bare name.
    return x_monnam(mon, ARTICLE_NONE, nullptr, named(mon) ? SUPPRESS_SADDLE : 0, true);
}
// Names the monster even when the hero cannot see or sense it. Hallucination still applies, so the
// result can be a random name.
char *noit_mon_nam(monster *mon) {
    return x_monnam(mon, ARTICLE_THE, nullptr,
                    named(mon) ? (SUPPRESS_SADDLE | SUPPRESS_IT) : SUPPRESS_IT, false);
}
char *noit_Monnam(monster *mon) {
    return raised(noit_mon_nam(mon));
}
// Suppresses every detail that depends on the hero's senses or the monster's state, which leaves
// the given name, rank title or species.
char *m_monnam(monster *mon) {
    return x_monnam(mon, ARTICLE_NONE, nullptr,
                    SUPPRESS_IT | SUPPRESS_INVISIBLE | SUPPRESS_HALLUCINATION | SUPPRESS_SADDLE,
                    false);
}
char *y_monnam(monster *mon) {
    // A pet gets ARTICLE_YOUR, which also means it is named while out of sight. Other monsters
    // follow the usual unseen rule.
    const int article = mon->tameness > 0 ? ARTICLE_YOUR : ARTICLE_THE;
    // The steed is treated like a named monster here: its saddle goes without saying.
    const int suppress = (named(mon) || mon == u.steed) ? SUPPRESS_SADDLE : 0;
    return x_monnam(mon, article, nullptr, suppress, false);
}
char *Adjmonnam(monster *mon, const char *adjective) {
    return raised(x_monnam(mon, ARTICLE_THE, adjective, named(mon) ? SUPPRESS_SADDLE : 0, false));
}
char *a_monnam(monster *mon) {
    return x_monnam(mon, ARTICLE_A, nullptr, named(mon) ? SUPPRESS_SADDLE : 0, false);
}
char *Amonnam(monster *mon) {
    return raised(a_monnam(mon));
}

// Writes to the caller's buffer, which must hold MONNAM_BUFSZ bytes and must not be the shared
// one, since x_monnam would overwrite it during the call.
char *distant_monnam(monster *mon, int article, char *buf) {
    const species *ptr = species_of(mon);
    // On the astral level a high priest seen from beyond the neighbouring squares shows only a
    // title by sex, without going through x_monnam. The distance is squared: a diagonal neighbour
    // gives 1 + 1 = 2 and gets the normal name, while two squares straight away gives 4.
    if (mon->species_number == PM_HIGH_PRIEST && monster_is_seen(mon, ptr) &&
        on_level(&u.level_now, &dungeon_topology.astral_level) && !hero_hallucinating() &&
        dist2(u.x, u.y, mon->x, mon->y) > 2) {
        std::snprintf(buf, MONNAM_BUFSZ, "%s", mon->female ? "女教皇" : "法王");
    } else {
        // append_text adds to what is already there, so the buffer has to start as an empty
        // string.
        buf[0] = '\0';
        append_text(buf, MONNAM_BUFSZ, x_monnam(mon, article, nullptr, 0, true));
    }
    return buf;
}

// ---- made-up names and colours -------------------------------------------------------------

const char *rndmonnam() {
    for (;;) {
        // One draw covers both groups: numbers below NUM_RANDOM_SPECIES are real species and the
        // rest index bogusmons. A draw of NUM_RANDOM_SPECIES + 3 gives entry 3, "killer penguin".
        const int n = rn2(NUM_RANDOM_SPECIES + NUM_BOGUSMONS);
        if (n >= NUM_RANDOM_SPECIES) {
            return jtrns_mon(bogusmons[n - NUM_RANDOM_SPECIES]);
        }
        const species &s = mons[n];
        // Species that are never made at random and those with proper names are refused and the
        // whole draw is repeated. Made-up names are always accepted, so the loop can end whatever
        // the species table holds.
        if (!(s.geno & BIRTH_NEVER_RANDOM) && !(s.flags2 & NATURE_PROPER_NAME)) {
            // The sex of the made-up sighting is random too, as there is no real monster to take
            // it from.
            return jtrns_mon_gen(s.mname, rn2(2));
        }
    }
}

const char *rndghostname() {
    // Six times in seven a name comes from the list. When rn2(7) gives 0, the ghost bears the
    // hero's own name.
    return rn2(7) ? ghostnames[rn2(NUM_GHOSTNAMES)] : plname;
}

const char *hcolor(const char *colour) {
    // A null colour asks for a random one even without hallucination. Otherwise the caller's own
    // pointer comes back unchanged.
    return (hero_hallucinating() || colour == nullptr) ? hcolors[rn2(NUM_HCOLORS)] : colour;
}

const char *rndcolor() {
    // Drawn before the hallucination test, so a hallucinating hero uses up two random numbers:
    // this one and the one in hcolor.
    const int k = rn2(CLR_MAX);
    if (hero_hallucinating()) {
        return hcolor(nullptr);
    }
    // black reads as colourless, like the default colour
    return (k == CLR_NONE || k == CLR_BLACK) ? "無色の" : c_obj_colors[k];
}

char *coyotename(monster *mon, char *buf) {
    // With no monster the buffer comes back untouched, so the caller must not count on finding a
    // string in it.
    if (mon == nullptr || buf == nullptr) {
        return buf;
    }
    const char *joke =
        mon->cancelled ? coynames[NUM_COYNAMES - 1] : coynames[rn2(NUM_COYNAMES - 1)];
    buf[0] = '\0';
    // Joins the name, " - " and the joke. As in distant_monnam, the buffer needs MONNAM_BUFSZ
    // bytes and has to be separate from the shared name buffer.
    append_text(buf, MONNAM_BUFSZ, x_monnam(mon, ARTICLE_NONE, nullptr, 0, true));
    append_text(buf, MONNAM_BUFSZ, " - ");
    append_text(buf, MONNAM_BUFSZ, joke);
    return buf;
}
