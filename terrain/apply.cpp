#include "terrain/apply.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "magic/music.h"
#include "magic/write.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// ================================================================ the apply command

namespace {

bool still_carried(const object *obj, uint32_t id) {
    for (object *o = invent; o; o = o->next) {
        if (o == obj) {
            return o->id == id;
        }
    }
    return false;
}

bool carries_gray_stone() {
    for (object *o = invent; o; o = o->next) {
        if (is_gray_stone(o->kind)) {
            return true;
        }
    }
    return false;
}

// The classes the prompt suggests: tools, weapons and wands; with oil or a gray stone carried
// any object, and food when a cream pie or a eucalyptus leaf is carried.
void apply_classes(char *list, size_t size) {
    static const char tools[] = {TOOL_CLASS, WEAPON_CLASS, WAND_CLASS, 0};
    static const char tools_too[] = {
        ANY_CLASS_CODE, TOOL_CLASS, POTION_CLASS, WEAPON_CLASS, WAND_CLASS, GEM_CLASS, 0};
    std::snprintf(list, size, "%s", carrying(POT_OIL) || carries_gray_stone() ? tools_too : tools);
    if (carrying(CREAM_PIE) || carrying(EUCALYPTUS_LEAF)) {
        const size_t n = std::strlen(list);
        if (n + 1 < size) {
            list[n] = FOOD_CLASS;
            list[n + 1] = '\0';
        }
    }
}

// What has no table row: polearms and lances reach, picks and axes dig; anything else has no use.
// -1 when the object has none.
int apply_by_skill(object *obj) {
    const int cls = obj->class_code;
    const int sk = objects[obj->kind].skill;
    if (cls == WEAPON_CLASS || cls == TOOL_CLASS) {
        if (sk == skill::polearms || sk == skill::lance) {
            return use_pole(obj);
        }
        if (sk == skill::pick_axe) {
            return use_pick_axe(obj);
        }
    }
    if (cls == WEAPON_CLASS && sk == skill::axe) {
        return use_pick_axe(obj);
    }
    return -1;
}

// Hands the object to the handler of its kind; the command's result. The handler may use the
// object up, and then clears *objp.
int apply_by_kind(object **objp) {
    object *obj = *objp;
    switch (obj->kind) {
    case DWARVISH_MATTOCK:
    case PICK_AXE:
        return use_pick_axe(obj);
    case STICK_OF_DYNAMITE:
    case POT_OIL:
        light_cocktail(obj);
        return 1;
    case FISHING_POLE:
        return use_pole(obj);
    case GREEN_LIGHTSABER:
    case BLUE_LIGHTSABER:
    case RED_LIGHTSABER:
    case RED_DOUBLE_LIGHTSABER:
        apply_lightsaber(obj);
        return 1;
    case OIL_LAMP:
    case BRASS_LANTERN:
    case MAGIC_LAMP:
        use_lamp(obj);
        return 1;
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case MAGIC_CANDLE:
        use_candle(objp);
        return 1;
    case CANDELABRUM_OF_INVOCATION:
        use_candelabrum(obj);
        return 1;
    case TORCH:
        return apply_torch(obj);
    case TIN_WHISTLE:
        use_whistle(obj);
        return 1;
    case MAGIC_WHISTLE:
        use_magic_whistle(obj);
        return 1;
    case EUCALYPTUS_LEAF:
        apply_leaf(obj);
        return 1;
    case MIRROR:
        return use_mirror(obj);
    case BELL:
    case BELL_OF_OPENING:
        use_bell(objp);
        return 1;
    case HORN_OF_PLENTY:
        apply_horn_of_plenty(obj);
        return 1;
    case WOODEN_FLUTE:
    case MAGIC_FLUTE:
    case TOOLED_HORN:
    case FROST_HORN:
    case FIRE_HORN:
    case WOODEN_HARP:
    case MAGIC_HARP:
    case BUGLE:
    case LEATHER_DRUM:
    case DRUM_OF_EARTHQUAKE:
        return do_play_instrument(obj);
    case LAND_MINE:
    case BEARTRAP:
        use_trap(obj);
        return 1;
    case SPOON:
        apply_spoon(obj);
        return 1;
    case BULLWHIP:
        return use_whip(obj);
    case GRAPPLING_HOOK:
        return use_grapple(obj);
    case CREAM_PIE:
        return use_cream_pie(obj);
    case LARGE_BOX:
    case CHEST:
    case ICE_BOX:
    case SACK:
    case OILSKIN_SACK:
    case BAG_OF_HOLDING:
        return use_container(objp, true);
    case BAG_OF_TRICKS:
        (void)bagotricks(obj);
        return 1;
    case SKELETON_KEY:
    case LOCK_PICK:
    case CREDIT_CARD:
        (void)pick_lock(objp); // a refusal costs the turn as well
        return 1;
    case SUBMACHINE_GUN:
    case AUTO_SHOTGUN:
    case ASSAULT_RIFLE:
        apply_fire_mode(obj);
        return 1;
    case FRAG_GRENADE:
    case GAS_GRENADE:
        apply_grenade(obj);
        return 1;
    case EXPENSIVE_CAMERA:
        return apply_camera(obj);
    case TOWEL:
        return apply_towel(obj);
    case LENSES:
    case BLINDFOLD:
        apply_eye_cover(obj);
        return 1;
    case MEDICAL_KIT:
        apply_medical_kit(obj);
        return 1;
    case STETHOSCOPE:
        return apply_stethoscope(obj);
    case SADDLE:
        return use_saddle(obj);
    case LEASH:
        use_leash(obj);
        return 1;
    case TINNING_KIT:
        use_tinning_kit(obj);
        return 1;
    case CAN_OF_GREASE:
        use_grease(obj);
        return 1;
    case CRYSTAL_BALL:
        use_crystal_ball(obj);
        return 1;
    case UNICORN_HORN:
        use_unicorn_horn(obj);
        return 1;
    case FIGURINE:
        apply_figurine(objp);
        return 1;
    case MAGIC_MARKER:
        return dowrite(obj);
    case TIN_OPENER:
        apply_tin_opener(obj);
        return 0;
    case LUCKSTONE:
    case HEALTHSTONE:
    case LOADSTONE:
    case TOUCHSTONE:
    case WHETSTONE:
    case FLINT:
        use_stone(obj);
        return 1;
    default:
        return apply_by_skill(obj);
    }
}

} // namespace

int doapply() {
    if (check_capacity(nullptr)) {
        return 0;
    }
    char classes[MAXOCLASSES + 2];
    apply_classes(classes, sizeof classes);
    object *obj = getobj(classes, "use or apply");
    if (!obj) {
        return 0;
    }
    if (obj->artifact && !touch_artifact(obj, &youmonst)) {
        return 1; // evading the grasp costs the turn
    }
    if (obj->class_code == WAND_CLASS) {
        return do_break_wand(obj);
    }
    const uint32_t id = obj->id;
    const int res = apply_by_kind(&obj);
    if (res < 0) {
        pline("残念．使い方がわからない．");
        nomul(0);
        return 0;
    }
    // a handler that used the object up without saying so has freed it: only an object still
    // in the pack is looked at again
    if (res && obj && still_carried(obj, id) && obj->artifact) {
        arti_speak(obj);
    }
    nomul(0);
    return res;
}

// ================================================================ setting traps

namespace {

// The one trap setting under way. The object is named by its id and looked for in the pack
// each turn, so a trap dropped, stolen or used up is found gone.
struct trap_setting {
    uint32_t object = 0; // the beartrap or land mine; 0 none
    int8_t x = 0, y = 0; // the hero's square when the setting began
    int32_t turns_left = 0;
    bool sure_bungle = false; // a riding mishap: the trap goes off at once
};
trap_setting trapinfo;

// The slowest setting: a blind, clumsy and weak hero with a bear trap.
constexpr int TRAP_TURNS_MAX = 2 * 5 + 4;

object *setting_object() {
    if (!trapinfo.object) {
        return nullptr;
    }
    for (object *o = invent; o; o = o->next) {
        if (o->id == trapinfo.object) {
            return o;
        }
    }
    return nullptr;
}

int trap_kind_of(const object *obj) {
    return obj->kind == LAND_MINE ? LANDMINE : BEAR_TRAP;
}

// The trap's name as the hero tells it; any kind at all to a hallucinating hero.
const char *told_trap_name(int kind) {
    return trap_jname(hero_hallucinating() ? rn2(TRAPNUM - 1) + 1 : kind);
}

// The word of why no trap can be set here; null when one can.
const char *no_trap_here() {
    const int ter = level.cells[u.x][u.y].terrain;
    if (hero_handless()) {
        return "手がないので";
    }
    if (hero_stunned()) {
        return "くらくらしているので";
    }
    if (u_swallowed()) {
        return u.holder && is_animal(u.holder->form) ? "飲み込まれている間は"
                                                     : "巻き込まれている間は";
    }
    if (u_underwater()) {
        return "水面下では";
    }
    if (hero_levitating()) {
        return "浮いている間は";
    }
    if (is_pool(u.x, u.y)) {
        return "水中では";
    }
    if (is_lava(u.x, u.y)) {
        return "溶岩の中では";
    }
    if ((u.x == upladder.x && u.y == upladder.y) || (u.x == dnladder.x && u.y == dnladder.y)) {
        return "はしごの上では";
    }
    if (On_stairs(u.x, u.y)) {
        return "階段の上では";
    }
    if (IS_FURNITURE(ter) || IS_ROCK(ter) || closed_door(u.x, u.y) || t_at(u.x, u.y)) {
        return "ここでは";
    }
    return nullptr;
}

int setting_turns(const object *obj) {
    const int dex = acurr(A_DEX);
    int turns = dex >= 18 ? 2 : dex >= 13 ? 3 : dex >= 8 ? 4 : 5;
    if (hero_blind()) {
        turns *= 2;
    }
    if (obj->kind == BEARTRAP) {
        const int str = acurr(A_STR);
        turns += str >= 18 ? 0 : str >= 13 ? 1 : str >= 8 ? 2 : 4;
    }
    return turns;
}

} // namespace

void reset_trapset() {
    trapinfo = trap_setting{};
}

void use_trap(object *obj) {
    if (const char *why = no_trap_here()) {
        pline("%s罠を仕掛けられない！", why);
        reset_trapset();
        return;
    }
    const int kind = trap_kind_of(obj);
    char owner[OBJ_NAME_BUFSZ];
    if (trapinfo.object == obj->id && trapinfo.x == u.x && trapinfo.y == u.y) {
        You("%s%sを仕掛けるのを再開した．", shk_your(owner, obj), told_trap_name(kind));
        set_occupation(set_trap, "罠を仕掛けている", 0);
        return;
    }
    trapinfo = trap_setting{};
    trapinfo.object = obj->id;
    trapinfo.x = u.x;
    trapinfo.y = u.y;
    trapinfo.turns_left = setting_turns(obj);
    if (u.steed && u.skills[skill::riding].level <= skill::basic) {
        const bool clumsy = u_has(prop::fumbling) || obj->cursed;
        const bool mishap = clumsy ? rnl(10) > 3 : rnl(10) > 5;
        pline("%sの上からではうまく仕掛けられないかもしれない．", mon_nam(u.steed));
        if (yn_function("それでも続ける？", ynchars, 'n') != 'y') {
            reset_trapset();
            return;
        }
        if (mishap) {
            if (kind == BEAR_TRAP) {
                reset_trapset();
                You("%sを落した！", told_trap_name(kind));
                dropx(obj);
                return;
            }
            trapinfo.turns_left = 0;
            trapinfo.sure_bungle = true;
        }
    }
    You("%s%sを仕掛けはじめた．", shk_your(owner, obj), told_trap_name(kind));
    set_occupation(set_trap, "罠を仕掛けている", 0);
}

int set_trap() {
    object *obj = setting_object();
    if (!obj || u.x != trapinfo.x || u.y != trapinfo.y) {
        reset_trapset();
        return 0;
    }
    if (--trapinfo.turns_left > 0) {
        return 1;
    }
    const int kind = trap_kind_of(obj);
    const bool bungled = trapinfo.sure_bungle;
    trap *t = maketrap(u.x, u.y, kind);
    bool springs = false;
    if (t) {
        t->seen = 1;
        t->made_by_hero = 1;
        newsym(u.x, u.y);
        if (*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
            add_damage(u.x, u.y, 0); // the keeper takes the hero's trap away again
        }
        if (!bungled) {
            You("%sを仕掛け終えた．", told_trap_name(kind));
        }
        springs = bungled || ((obj->cursed || u_has(prop::fumbling)) && rnl(10) > 5);
    } else {
        You("罠を仕掛けるのに失敗した．");
    }
    // the object is the trap now: out of the pack before the trap can go off under the hero
    useup(obj);
    reset_trapset();
    if (springs) {
        dotrap(t, bungled ? FORCETRAP : 0);
    }
    return 0;
}

// ================================================================ the setting across a save

namespace {

template <class IO>
void trap_setting_fields(IO &io, uint32_t &object, int8_t &x, int8_t &y, uint8_t &bungle,
                         int32_t &turns) {
    io.field(0, object);
    io.field(4, x);
    io.field(5, y);
    io.field(6, bungle);
    io.field(8, turns);
}

} // namespace

void save_trap_setting(int fd, int mode) {
    if (!(mode & (SAVE_COUNT | SAVE_WRITE))) {
        return;
    }
    trap_setting t = trapinfo;
    uint8_t bungle = t.sure_bungle ? 1 : 0;
    uint8_t rec[TRAP_SETTING_FILE_SIZE] = {};
    record_writer io{rec};
    trap_setting_fields(io, t.object, t.x, t.y, bungle, t.turns_left);
    bwrite(fd, rec, sizeof rec);
}

bool restore_trap_setting(int fd) {
    uint8_t rec[TRAP_SETTING_FILE_SIZE];
    if (!mread_whole(fd, rec, sizeof rec)) {
        return false;
    }
    trap_setting t;
    uint8_t bungle = 0;
    record_reader io{rec};
    trap_setting_fields(io, t.object, t.x, t.y, bungle, t.turns_left);
    if (bungle > 1 || t.turns_left < 0 || t.turns_left > TRAP_TURNS_MAX ||
        (t.object && !isok(t.x, t.y)) || (!t.object && (t.x || t.y || bungle || t.turns_left))) {
        return false;
    }
    t.sure_bungle = bungle != 0;
    trapinfo = t;
    return true;
}
