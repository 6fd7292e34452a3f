// The apply command and the tool each kind of object is handed to, setting traps, and breaking
// a wand.
#include "terrain/apply.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/explode.h"
#include "combat/polyself.h"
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
#include "display/getpos.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "magic/music.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/write.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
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
        const bool clumsy = hero_fumbling() || obj->cursed;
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
        springs = bungled || ((obj->cursed || hero_fumbling()) && rnl(10) > 5);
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

// ================================================================ breaking wands

int do_break_wand(object *obj) {
    char question[OBJ_NAME_BUFSZ];
    const char *name = safe_qbuf("本当にを壊すの？", 1, yname(obj), ysimple_name(obj), "杖");
    std::snprintf(question, sizeof question, "本当に%sを壊すの？", name);
    if (yn_function(question, ynchars, 'n') != 'y') {
        return 0;
    }
    if (youmonst.form && nohands(youmonst.form)) {
        You("手がないので%sを壊せない！", yname(obj));
        return 0;
    }
    if (acurr(A_STR) < 10) {
        You("%sを壊すだけの力がない！", yname(obj));
        return 0;
    }
    pline("%sを%sの上にかかげ二つにへし折った！", yname(obj), body_part(BODY_PART_HEAD));
    wand_explode(obj, true);
    return 1;
}

namespace {

// Terrain a broken teleportation wand can leave its trap on: floor, not furniture or a doorway
// still shut.
bool plain_ground_for_trap(int x, int y) {
    const int t = level.cells[x][y].terrain;
    return t >= TER_POOL && !(t >= TER_STAIRS && t <= TER_ALTAR) && !closed_door(x, y) &&
           !t_at(x, y) && !On_stairs(x, y);
}

// The wand leaves every list before it bursts: the bill learns of it first, then nothing the
// blast does can find it in the pack or on the floor.
void take_wand_away(object *obj, bool hero_broke) {
    const bool in_pack = obj->place == OBJ_INVENT;
    if ((in_pack && obj->unpaid) ||
        (!in_pack && !obj->free_of_charge && costly_spot(obj->x, obj->y))) {
        if (hero_broke) {
            check_unpaid(obj);
        }
        bill_dummy_object(obj);
    }
    current_wand = obj;
    if (in_pack) {
        freeinv(obj);
        setnotworn(obj);
    } else if (obj->place != OBJ_FREE) {
        obj_extract_self(obj);
    }
}

// Whatever destroyed the wand during its own blast has cleared `current_wand`: the record goes
// only if it is still there.
void discard_wand() {
    object *w = current_wand;
    current_wand = nullptr;
    if (w) {
        obfree(w, nullptr);
    }
    nomul(0);
}

// The kinds whose breaking is a single explosion or nothing at all; false for the kinds whose
// magic also reaches the squares around.
bool burst_alone(object *obj, int charges) {
    auto blast = [&](int type, int dam, int look, bool identify) {
        explode(u.x, u.y, type, dam, WAND_CLASS, look);
        if (identify) {
            discover_object(obj->kind, true, true);
        }
    };
    switch (obj->kind) {
    case WAN_NOTHING:
    case WAN_ENLIGHTENMENT:
    case WAN_LOCKING:
    case WAN_OPENING:
    case WAN_PROBING:
    case WAN_SECRET_DOOR_DETECTION:
    case WAN_WISHING:
        pline("しかし，何も起きなかった．．．");
        return true;
    case WAN_MAGIC_MISSILE:
        blast(0, 4 * charges, EXPL_MAGICAL, true);
        return true;
    case WAN_DEATH:
    case WAN_LIGHTNING:
        blast(0, 16 * charges, EXPL_MAGICAL, true);
        return true;
    case WAN_COLD:
        blast(0, 8 * charges, EXPL_FROSTY, true);
        return true;
    case WAN_FIRE:
    case WAN_FIREBALL:
        blast(1, (obj->kind == WAN_FIRE ? 8 : 4) * charges, EXPL_FIERY, false);
        if (obj->look_known && !objects_flag(obj->kind, KF_KIND_KNOWN) &&
            !objects[obj->kind].called_name) {
            docall(obj);
        }
        return true;
    default:
        return false;
    }
}

struct wand_burst {
    int base;         // the explosion's damage is rnd(base)
    bool objects_too; // the wand's magic reaches the objects on the squares too
};

// What each remaining kind does before the explosion: its damage, whether objects are touched,
// the teleportation trap it may leave.
wand_burst prepare_burst(object *obj, int charges) {
    wand_burst b{4 * charges, false};
    switch (obj->kind) {
    case WAN_STRIKING:
        pline("魔力の壁があなたの周囲をなぎ倒した！");
        b.base = d(charges + 1, 6);
        b.objects_too = true;
        break;
    case WAN_UNDEAD_TURNING:
    case WAN_DRAINING:
    case WAN_CANCELLATION:
    case WAN_POLYMORPH:
        b.objects_too = true;
        break;
    case WAN_TELEPORTATION:
        if (charges > 2 && rn2(charges - 2) && !level.flags.no_teleport && !u_swallowed() &&
            plain_ground_for_trap(u.x, u.y)) {
            if (trap *t = maketrap(u.x, u.y, TELEP_TRAP)) {
                t->made_by_hero = 1;
                newsym(u.x, u.y);
                if (*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
                    add_damage(u.x, u.y, 0L);
                }
            }
        }
        b.objects_too = true;
        break;
    case WAN_CREATE_HORDE:
        b.base = 8 * charges;
        break;
    case WAN_HEALING:
    case WAN_EXTRA_HEALING:
        b.base = 0;
        break;
    default:
        break;
    }
    return b;
}

// A digging wand opens a pit or a hole on the square; true when it damaged a shop's wall or door.
bool dig_square(int x, int y, int charges) {
    if (!dig_check(nullptr, false, x, y)) {
        return false;
    }
    bool shop_damage = false;
    const int t = level.cells[x][y].terrain;
    if (IS_WALL(t) || IS_DOOR(t)) {
        watch_dig(nullptr, x, y, true);
        if (*in_rooms(x, y, RM_SHOP_BASE)) {
            shop_damage = true;
            add_damage(x, y, 200L);
        }
    }
    digactualhole(x, y, nullptr, rn2(charges) < 3 || !Can_dig_down(&u.level_now) ? PIT : HOLE);
    return shop_damage;
}

// The wand's magic on one square: the hero's own square takes it as a zap at the hero, another
// square's monster as a zap at it; then the objects there. True when a shop was damaged.
bool burst_on_square(object *obj, int x, int y, int charges, const wand_burst &b, bool hero_broke) {
    if (obj->kind == WAN_DIGGING) {
        return dig_square(x, y, charges);
    }
    if (obj->kind == WAN_CREATE_MONSTER || obj->kind == WAN_CREATE_HORDE) {
        (void)makemon(nullptr, u.x, u.y, 0);
        return false;
    }
    const bool own_square = x == u.x && y == u.y;
    if (own_square) {
        // the hero teleported first would leave the objects underfoot untouched
        if (obj->kind == WAN_TELEPORTATION && b.objects_too) {
            if (bhitpile(obj, bhito, x, y)) {
                flags.status_dirty = 1;
            }
        }
        const int dmg = zapyourself(obj, false);
        if (dmg) {
            if (hero_broke) {
                losehp(dmg, "自分自身で杖を壊してダメージを受け", KILLED_BY);
            } else {
                losehp(dmg, "杖の爆発で", KILLED_BY_AN);
            }
        }
        flags.status_dirty = 1;
    } else if (monster *m = level.monster_grid[x][y]; m && !m->buried && m->hp > 0) {
        (void)bhitm(m, obj);
    }
    if (b.objects_too && !(obj->kind == WAN_TELEPORTATION && own_square)) {
        if (bhitpile(obj, bhito, x, y)) {
            flags.status_dirty = 1;
        }
    }
    return false;
}

} // namespace

void wand_explode(object *obj, bool hero_broke) {
    take_wand_away(obj, hero_broke);
    const int charges = obj->enchantment;
    if (charges <= 0) {
        pline("しかし，何も起きなかった．．．");
        discard_wand();
        return;
    }
    obj->x = u.x;
    obj->y = u.y;
    if (burst_alone(obj, charges)) {
        discard_wand();
        return;
    }
    const wand_burst b = prepare_burst(obj, charges);
    const int kind = obj->kind;
    explode(u.x, u.y, 0, b.base > 0 ? rnd(b.base) : 0, WAND_CLASS, EXPL_MAGICAL);
    bool shop_damage = false;
    // the eight squares around, then the hero's own
    for (int i = 0; i <= 8 && current_wand == obj; i++) {
        const int x = i < 8 ? u.x + xdir[i] : u.x;
        const int y = i < 8 ? u.y + ydir[i] : u.y;
        bhitpos.x = static_cast<int8_t>(x);
        bhitpos.y = static_cast<int8_t>(y);
        if (isok(x, y) && burst_on_square(obj, x, y, charges, b, hero_broke)) {
            shop_damage = true;
        }
    }
    if (shop_damage) {
        pay_for_damage("穴をあける", false);
    }
    // (a wand that its own blast destroyed lights nothing: `kind` outlives the record)
    if (kind == WAN_LIGHT && current_wand == obj) {
        litroom(true, obj);
    }
    discard_wand();
}
