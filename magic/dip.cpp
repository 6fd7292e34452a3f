// Dipping and mixing: holy water, the recipe table, upgrading by gain level, oil and acid, getting
// wet and the djinni in the bottle.
#include "magic/potion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/explode.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "magic/fountain.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// Plays out what a djinni let out of a bottle or lamp does: makemon places it on the hero's
// square, a roll picks one of five moods, and the mood decides whether it stays. The container is
// only read here, for its kind and its blessing, so using it up is left to the caller. When no
// djinni can be made the container is reported empty and nothing else happens.
void djinni_from_bottle(object *obj) {
    monster *mtmp = makemon(&mons[PM_DJINNI], u.x, u.y, creation_flag::no_wait);
    if (!mtmp) {
        pline(obj->kind == MAGIC_LAMP ? "ランプは空っぽだった．" : "瓶は空っぽだった．");
        return;
    }
    if (!hero_blind()) {
        pline("煙の中から，%sが現れた！", a_monnam(mtmp));
        pline("%sは話しかけた．", Monnam(mtmp));
    } else {
        pline("ツンとする匂いがした．");
        pline("%sが話しかけた．", c_common_strings[CS_SOMETHING_CAP]);
    }
    // The roll is 0 to 4, each one time in five for an uncursed container. Blessed, 0 to 3 all
    // become the wish and a 4 is rolled again as 1 to 4, giving 80% for the wish and 5% for each
    // other mood. Cursed mirrors this: 80% for the angry default and 5% for each of the rest.
    int chance = rn2(5);
    if (obj->blessed) {
        chance = chance == 4 ? rnd(4) : 0;
    } else if (obj->cursed) {
        chance = chance == 0 ? rn2(4) : 4;
    }
    switch (chance) {
    case 0:
        verbalize("お前には借りができた．１つ願いをかなえてやろう！");
        makewish();
        // The wish and the farewell remove the djinni. The moods between them keep it on the map,
        // tamed or made peaceful, and the default leaves it just as makemon created it.
        mongone(mtmp);
        break;
    case 1:
        verbalize("私を助けてくれたことに感謝する！");
        (void)tamedog(mtmp, nullptr);
        break;
    case 2:
        verbalize("解放してくれたのはお前か！");
        // set_malign follows the change of the peaceful flag because it works from the monster's
        // present attitude.
        mtmp->peaceful = 1;
        set_malign(mtmp);
        break;
    case 3:
        verbalize("さらばだ！");
        pline("%sは消えた．", Monnam(mtmp));
        mongone(mtmp);
        break;
    default:
        verbalize("おまえは私の眠りを妨げた．おろかものめ！");
        break;
    }
}

// ================================================================ dipping and mixing

bool is_poisonable(const object *obj) {
    int skill = objects[obj->kind].skill;
    // The first range has no lower bound, so zero and negative skills pass it too. That is why -25
    // needs a test of its own: it is below 10 and would otherwise be let in.
    return obj->class_code == WEAPON_CLASS && (skill <= 10 || (skill >= 18 && skill <= 22)) &&
           skill != -25 && obj->kind != STICK_OF_DYNAMITE;
}

namespace {

// Holy water blesses, unholy water curses; what is blessed already goes on to the other dips.
bool holy_dip(object *obj, object *water) {
    // Returns true when the dip did something and the water is to be used up, false when the
    // caller should try the other dips. Blessing moves one step at a time: a cursed object needs
    // one dip in holy water to become uncursed and a second to become blessed.
    bool seeing = !hero_blind();
    char whose[OBJ_NAME_BUFSZ];
    (void)Shk_Your(whose, obj);
    if (water->blessed) {
        if (obj->cursed) {
            if (seeing) {
                pline("%s%sはうっすらと%s輝いた．", whose, xname(obj),
                      jconj_adj(hcolor("琥珀色の")));
            }
            uncurse(obj);
        } else if (!obj->blessed) {
            if (seeing) {
                pline("%s%sはぼんやりとした%sオーラにつつまれた．", whose, xname(obj),
                      hcolor("水色の"));
            }
            bless(obj);
        } else {
            return false;
        }
    } else if (water->cursed) {
        if (obj->blessed) {
            if (seeing) {
                pline("%s%sは%s輝いた．", whose, xname(obj), jconj_adj(hcolor("茶色の")));
            }
            unbless(obj);
        } else if (!obj->cursed) {
            if (seeing) {
                pline("%s%sは%sオーラにつつまれた．", whose, xname(obj), hcolor("黒い"));
            }
            curse(obj);
        } else {
            return false;
        }
    } else {
        // Water that is neither blessed nor cursed only wets. An artifact with an answer of its
        // own, anything but -1, first sends a zap over the hero's square, its type being that
        // answer less one. The result of get_wet then decides whether the water counts as spent.
        if (artifact_wet(obj, true) != -1) {
            (void)zap_over_floor(u.x, u.y, artifact_wet(obj, false) - 1, nullptr);
        }
        return get_wet(obj, false);
    }
    // Reached only when the blessing or curse has just changed. It is set for a blind hero too,
    // who gets no message about the glow.
    obj->bless_known = 1;
    return true;
}

void used_potion(object *potion) {
    // Offers to name a kind the hero has neither identified nor named yet. This has to come before
    // useup, which may free the potion docall is given. Code that has just identified the kind
    // calls useup directly instead.
    if (!objects_flag(potion->kind, KF_KIND_KNOWN) && !objects[potion->kind].called_name) {
        docall(potion);
    }
    useup(potion);
}

// Oil on what was dipped into it: lit, it burns; cursed, it slicks the fingers; on a weapon it
// takes off rust. -1 when the object is not one oil does anything to.
int dip_into_oil(object *obj, object *potion) {
    bool wise = false;
    if (potion->lit) {
        // An object that catches light itself takes no burn damage. The potion is still spent at
        // the end of the function.
        if (!catch_lit(obj)) {
            if (obj->proofed || obj_resists(obj, 5, 95) || !is_flammable(obj) ||
                obj->class_code == FOOD_CLASS) {
                pline("%sは一瞬燃え上がったように見えた．", Yname2(obj));
            } else {
                int material = objects_material(obj->kind);
                // Paper and plastic go straight to erosion 3, which the code below takes as
                // destroyed; artifacts are spared this jump. Other things burn one level a dip: an
                // object at 2 is damaged and goes to 3, and the next lit dip destroys it.
                if ((material == MAT_PAPER || material == MAT_PLASTIC) && !obj->artifact) {
                    obj->erosion = 3;
                }
                pline("%sは燃えている油によって%s．", yname(obj),
                      obj->erosion == 3 ? "破壊された" : "傷つけられた");
                if (obj->erosion == 3) {
                    // useupall takes the whole stack, and the object must not be touched
                    // afterwards. The message above therefore has to be printed first.
                    useupall(obj);
                } else {
                    if (obj->unpaid) {
                        verbalize("燃やしたのなら買ってもらうよ！");
                        bill_dummy_object(obj);
                    }
                    obj->erosion++;
                }
            }
        }
    } else if (potion->cursed) {
        pline("薬は飛び散りあなたの%sを油まみれにした．", makeplural(body_part(BODY_PART_FINGER)));
        // Adds 2 to 20 turns of slippery fingers to what is left of an earlier spell of them,
        // rather than replacing it.
        incr_itimeout(&u.props[prop::glib].intrinsic, d(2, 10));
    } else if (is_weapon_like(obj)) {
        int material = objects_material(obj->kind);
        if ((material == MAT_IRON || material == MAT_COPPER) && !is_ammo(obj) &&
            (obj->erosion || obj->erosion2)) {
            pline("%sの%sが取れた．", Yname2(obj),
                  obj->erosion && obj->erosion2 ? "腐食と錆"
                  : obj->erosion                ? "錆"
                                                : "腐食");
            // Each kind of damage drops by one level a dip, so a weapon with erosion 2 and
            // erosion2 1 comes out with 1 and 0. Only this cleaning counts as wise for the
            // exercise of wisdom below.
            if (obj->erosion) {
                obj->erosion--;
            }
            if (obj->erosion2) {
                obj->erosion2--;
            }
            wise = true;
        } else {
            pline("%sは油の光沢できらりと光った．", Yname2(obj));
        }
    } else {
        // Nothing has been used or identified yet, so the caller can go on with the same potion.
        // This is how plain unlit oil gets past here to reach fill_lamp.
        return -1;
    }
    exercise(A_WIS, wise);
    discover_object(POT_OIL, true, true);
    useup(potion);
    win_update_inventory();
    return 1;
}

// Acid on a weapon or a piece of armour takes its proofing, or only dulls it.
int dip_into_acid(object *obj, object *potion) {
    // Blessed acid never takes the proofing; it goes to the dulling branch. Losing the proofing
    // identifies the acid, so the potion is simply used up, while mere dulling tells nothing and
    // used_potion may ask for a name.
    if (!potion->blessed && obj->proofed) {
        pline("%sは金色の輝きを失った．", Yname2(obj));
        obj->proofed = 0;
        discover_object(POT_ACID, true, true);
        exercise(A_WIS, false);
        useup(potion);
    } else {
        pline("%sの色が少し鈍ったように見える．", Yname2(obj));
        exercise(A_WIS, false);
        used_potion(potion);
    }
    win_update_inventory();
    return 1;
}

// A lamp filled from a potion of oil; a flame on either side sets the oil off instead.
int fill_lamp(object *lamp, object *potion) {
    if (lamp->lit || potion->lit) {
        // The potion goes before the blast, and the return keeps the code below from reading its
        // age.
        useup(potion);
        explode(u.x, u.y, 11, d(6, 6), 0, EXPL_FIERY);
        exercise(A_WIS, false);
        return 1;
    }
    // A magic lamp whose enchantment is 0 becomes an ordinary oil lamp here and starts empty, so
    // the age test below always lets it be filled.
    if (lamp->kind == MAGIC_LAMP && lamp->enchantment == 0) {
        lamp->kind = OIL_LAMP;
        lamp->age = 0;
    }
    if (lamp->age > 1000) {
        pline("%sにはたっぷり入っている．", Yname2(lamp));
        // The potion is kept, so the in_use mark set by dip_into_potion has to come off again.
        potion->in_use = 0;
    } else {
        You("%sに油を入れた．", yname(lamp));
        check_unpaid(potion);
        // Each unit of the potion's age counts double, up to a limit of 1500. A lamp at 200 given
        // a potion of 400 ends at 1000; one at 900 would reach 1700 and is held at 1500. The
        // potion's age has to be read before useup.
        lamp->age = std::min<int32_t>(lamp->age + 2 * potion->age, 1500);
        useup(potion);
        exercise(A_WIS, true);
    }
    discover_object(POT_OIL, true, true);
    lamp->enchantment = 1;
    win_update_inventory();
    return 1;
}

} // namespace

// ================================================================ upgrading

namespace {

// What a gain-level dip turns a kind into (0: nothing), with the charges the new kind gets
// (-1: kept), a ceiling they are cut down to (-1: none), and whether the count must be learnt
// again.
struct upgrade_step {
    // The table functions mostly return just {KIND}, which leaves the other members at these
    // defaults: charges kept, no ceiling, count still as known as before. A new member needs a
    // default that means no change, or every such entry alters its meaning.
    int kind = 0;
    int charges = -1;
    int ceiling = -1;
    bool hide_count = false;
};

// A choice of two kinds, the first on 0.
int either_kind(int a, int b) {
    return rn2(2) ? b : a;
}

// A charged kind whose count has to be learnt again.
upgrade_step charged_step(int to, int charges) {
    return upgrade_step{to, charges, -1, true};
}

// The weapons of the table.
upgrade_step upgraded_weapon(int kind) {
    // The steps are not all reversible. An orcish dagger becomes a dagger, a dagger becomes one of
    // the two elven kinds, and from there the object only swaps between those and the great
    // dagger. Check the whole chain when changing one case.
    switch (kind) {
    case ORCISH_DAGGER:
        return {DAGGER};
    case DAGGER:
    case GREAT_DAGGER:
        return {either_kind(ELVEN_DAGGER, DARK_ELVEN_DAGGER)};
    case ELVEN_DAGGER:
    case DARK_ELVEN_DAGGER:
        return {GREAT_DAGGER};
    case KNIFE:
        return {STILETTO};
    case STILETTO:
        return {KNIFE};
    case AXE:
        return {BATTLE_AXE};
    case BATTLE_AXE:
        return {AXE};
    case DWARVISH_MATTOCK:
        return {PICK_AXE};
    case PICK_AXE:
        return {DWARVISH_MATTOCK};
    case ORCISH_SHORT_SWORD:
        return {SHORT_SWORD};
    case SHORT_SWORD:
    case ELVEN_SHORT_SWORD:
    case DARK_ELVEN_SHORT_SWORD:
        return {DWARVISH_SHORT_SWORD};
    // This step and the one above form a loop: the dwarvish sword goes to either elven kind and
    // both come back to it. The orcish and plain short swords lead into the loop but nothing leads
    // back to them.
    case DWARVISH_SHORT_SWORD:
        return {either_kind(ELVEN_SHORT_SWORD, DARK_ELVEN_SHORT_SWORD)};
    case BROADSWORD:
        return {ELVEN_BROADSWORD};
    case ELVEN_BROADSWORD:
        return {BROADSWORD};
    case CLUB:
        return {AKLYS};
    case AKLYS:
        return {CLUB};
    case WAR_HAMMER:
        return {HEAVY_HAMMER};
    case HEAVY_HAMMER:
        return {WAR_HAMMER};
    case BOW: {
        // Each of the three is equally likely. The orcish bow is left out on purpose of the list's
        // shape: it turns into a plain bow below, but a plain bow never turns into it.
        static const int bows[] = {ELVEN_BOW, DARK_ELVEN_BOW, YUMI};
        return {bows[rn2(3)]};
    }
    case ORCISH_BOW:
    case ELVEN_BOW:
    case DARK_ELVEN_BOW:
    case YUMI:
        return {BOW};
    case ARROW: {
        static const int arrows[] = {ELVEN_ARROW, DARK_ELVEN_ARROW, YA};
        return {arrows[rn2(3)]};
    }
    case ORCISH_ARROW:
    case ELVEN_ARROW:
    case DARK_ELVEN_ARROW:
    case YA:
        return {ARROW};
    default:
        // An empty step has kind 0, which tells upgraded_kind to look in the next part of the
        // table.
        return {};
    }
}

// The armour of the table.
upgrade_step upgraded_armor(int kind) {
    switch (kind) {
    case DARK_ELVEN_MITHRIL_COAT:
        return {ELVEN_MITHRIL_COAT};
    case ELVEN_MITHRIL_COAT:
        return {DARK_ELVEN_MITHRIL_COAT};
    case CHAIN_MAIL:
        return {ORCISH_CHAIN_MAIL};
    case ORCISH_CHAIN_MAIL:
        return {CHAIN_MAIL};
    case LEATHER_ARMOR:
        return {STUDDED_LEATHER_ARMOR};
    case STUDDED_LEATHER_ARMOR:
    case LEATHER_JACKET:
        return {LEATHER_ARMOR};
    case ROBE:
        return {either_kind(ROBE_OF_PROTECTION, ROBE_OF_POWER)};
    case ROBE_OF_PROTECTION:
    case ROBE_OF_POWER:
        return {ROBE};
    // All six cloaks lead to the same pair, and that pair leads to the four magical ones only.
    // Orcish and dwarvish cloaks can therefore be upgraded but never come out of an upgrade.
    case ORCISH_CLOAK:
    case DWARVISH_CLOAK:
    case CLOAK_OF_PROTECTION:
    case CLOAK_OF_INVISIBILITY:
    case CLOAK_OF_MAGIC_RESISTANCE:
    case CLOAK_OF_DISPLACEMENT:
        return {either_kind(OILSKIN_CLOAK, ELVEN_CLOAK)};
    case OILSKIN_CLOAK:
    case ELVEN_CLOAK: {
        static const int cloaks[] = {CLOAK_OF_PROTECTION, CLOAK_OF_INVISIBILITY,
                                     CLOAK_OF_MAGIC_RESISTANCE, CLOAK_OF_DISPLACEMENT};
        return {cloaks[rn2(4)]};
    }
    case ELVEN_LEATHER_HELM:
        return {FEDORA};
    case FEDORA:
        return {ELVEN_LEATHER_HELM};
    case ORCISH_HELM:
    case HELM_OF_BRILLIANCE:
    case HELM_OF_TELEPATHY:
        return {DWARVISH_IRON_HELM};
    case DWARVISH_IRON_HELM:
        return {either_kind(HELM_OF_BRILLIANCE, HELM_OF_TELEPATHY)};
    // A dented pot needs three dips to become a magical helm: orcish helm, dwarvish iron helm,
    // then brilliance or telepathy at even odds. Further dips swap between the iron helm and the
    // magical two.
    case DENTED_POT:
        return {ORCISH_HELM};
    case CORNUTHAUM:
        return {DUNCE_CAP};
    case DUNCE_CAP:
        return {CORNUTHAUM};
    case LEATHER_GLOVES:
        return {either_kind(GAUNTLETS_OF_SWIMMING, GAUNTLETS_OF_DEXTERITY)};
    case GAUNTLETS_OF_SWIMMING:
    case GAUNTLETS_OF_DEXTERITY:
        return {LEATHER_GLOVES};
    case ELVEN_SHIELD:
        return {either_kind(URUK_HAI_SHIELD, ORCISH_SHIELD)};
    case URUK_HAI_SHIELD:
    case ORCISH_SHIELD:
        return {ELVEN_SHIELD};
    case LARGE_SHIELD:
        return {DWARVISH_ROUNDSHIELD};
    case DWARVISH_ROUNDSHIELD:
        return {LARGE_SHIELD};
    case LOW_BOOTS:
        return {HIGH_BOOTS};
    case HIGH_BOOTS:
        return {LOW_BOOTS};
    default:
        return {};
    }
}

// The tools of the table.
upgrade_step upgraded_tool(int kind) {
    switch (kind) {
    case LARGE_BOX:
    case ICE_BOX:
        return {CHEST};
    case CHEST:
        return {ICE_BOX};
    case SACK:
        // Four times in five the sack becomes only an oilskin sack, and one time in five a bag of
        // holding at once. A second dip takes the oilskin sack the rest of the way.
        return {rn2(5) ? OILSKIN_SACK : BAG_OF_HOLDING};
    case OILSKIN_SACK:
        return {BAG_OF_HOLDING};
    case BAG_OF_HOLDING:
        return {OILSKIN_SACK};
    case SKELETON_KEY:
        return {LOCK_PICK};
    case LOCK_PICK:
    case CREDIT_CARD:
        return {SKELETON_KEY};
    case TALLOW_CANDLE:
        return {WAX_CANDLE};
    case WAX_CANDLE:
        return {TALLOW_CANDLE};
    case OIL_LAMP:
        return {BRASS_LANTERN};
    case BRASS_LANTERN:
        return {OIL_LAMP};
    case TIN_WHISTLE:
        return {MAGIC_WHISTLE};
    case MAGIC_WHISTLE:
        return {TIN_WHISTLE};
    case WOODEN_FLUTE:
        // Unlike the horn's and the harp's, the flute's new count stays as known as it was.
        return {MAGIC_FLUTE, rn2(5) + 10};
    case MAGIC_FLUTE:
        return {WOODEN_FLUTE};
    case TOOLED_HORN: {
        static const int horns[] = {FROST_HORN, FIRE_HORN, HORN_OF_PLENTY};
        // The horn is drawn in a statement of its own so that the two random numbers come in a
        // fixed order. C++ does not fix the order in which function arguments are evaluated.
        const int to = horns[rn2(3)];
        return charged_step(to, rn2(5) + 10);
    }
    case FROST_HORN:
    case FIRE_HORN:
    case HORN_OF_PLENTY:
        return {TOOLED_HORN};
    case WOODEN_HARP:
        return charged_step(MAGIC_HARP, rn2(5) + 10);
    case MAGIC_HARP:
        return {WOODEN_HARP};
    case CRYSTAL_BALL:
        return {MAGIC_MARKER};
    case MAGIC_MARKER:
        // The count is kept but cut to a ceiling of 3 to 12. With a ceiling of 8, a marker holding
        // 50 gives a ball with 8, while one holding 2 keeps its 2.
        return {CRYSTAL_BALL, -1, rn2(10) + 3, true};
    case TINNING_KIT:
        return {TIN_OPENER};
    case TIN_OPENER:
        // A fresh tinning kit gets 70 to 99 charges, which still fits the signed byte upgrade_obj
        // stores it in.
        return charged_step(TINNING_KIT, rn2(30) + 70);
    case BLINDFOLD:
        return {TOWEL};
    case TOWEL:
        return {BLINDFOLD};
    case SADDLE:
        return {LEASH};
    case LEASH:
        return {SADDLE};
    default:
        return {};
    }
}

// The stones and food of the table.
upgrade_step upgraded_stone_or_food(int kind) {
    switch (kind) {
    case LOADSTONE:
        return {FLINT};
    case FLINT:
        return {either_kind(LUCKSTONE, HEALTHSTONE)};
    case FOOD_RATION:
    case CRAM_RATION:
        return {LEMBAS_WAFER};
    case LEMBAS_WAFER:
    case K_RATION:
    case C_RATION:
        return {either_kind(CRAM_RATION, FOOD_RATION)};
    default:
        return {};
    }
}

// Only one part of the table holds any kind, so at most one of them draws a number.
upgrade_step upgraded_kind(int kind) {
    // Each part returns kind 0 for a kind it does not hold, without drawing a random number, so
    // the search goes on until one answers. A kind listed in two parts would only ever be found in
    // the first.
    upgrade_step step = upgraded_weapon(kind);
    if (!step.kind) {
        step = upgraded_armor(kind);
    }
    if (!step.kind) {
        step = upgraded_tool(kind);
    }
    if (!step.kind) {
        step = upgraded_stone_or_food(kind);
    }
    return step;
}

// A name that would make the upgraded object an artifact of its new kind gets one letter
// changed, so that no artifact comes of a potion.
void spoil_artifact_name(object *obj, int new_kind) {
    if (!obj->name_length) {
        return;
    }
    char name[256];
    std::snprintf(name, sizeof name, "%s", obj_name(obj));
    int16_t named_kind = 0;
    // Only a name belonging to an artifact of the new kind is spoilt. The name of an artifact of
    // some other kind is left as the player wrote it.
    if (!artifact_name(name, &named_kind) || named_kind != new_kind) {
        return;
    }
    const int len = static_cast<int>(std::strlen(name));
    if (len == 0) {
        return;
    }
    const int at = rn2(len);
    const char old = name[at];
    const bool upper = old >= 'A' && old <= 'Z';
    const char lower_old = upper ? static_cast<char>(old - 'A' + 'a') : old;
    char replacement = lower_old;
    // Draws a letter from a to y until it differs from the old one in lower case, so the name is
    // sure to change. The case is put back afterwards: an M for which q is drawn becomes Q. A
    // character that is not a letter is replaced by a small one.
    while (replacement == lower_old) {
        replacement = static_cast<char>('a' + rn2(25));
    }
    name[at] = upper ? static_cast<char>(replacement - 'a' + 'A') : replacement;
    // The callers go on using their own pointer to the object, so a name that moved it to a new
    // address could not be carried on with.
    if (oname(obj, name) != obj) {
        panic("upgrade_obj: unhandled realloc");
    }
}

// A shop's goods changed into another kind: the keeper takes it ill and the old kind is
// charged for.
void upgrade_in_shop(object *obj, bool carried) {
    int ox = 0, oy = 0;
    // Nothing is owed for carried goods that are not unpaid, for an object that still has a
    // prior_kind, or for one that lies outside a shop. This has to run before upgrade_obj writes
    // the new kind, as the charge is for the old one.
    if ((carried && !obj->unpaid) || obj->prior_kind || !get_obj_location(obj, &ox, &oy, 0) ||
        !costly_spot(ox, oy)) {
        return;
    }
    char room = 0;
    if (!keeper_angered_by_change(obj, ox, oy, &room, "%sは激怒した！", "%sは怒った！")) {
        return;
    }
    // With the hero inside the same shop the old object goes on the bill. Otherwise there is no
    // bill to put it on, and its value is treated as stolen.
    if (costly_spot(u.x, u.y) && *u.shops == room) {
        bill_dummy_object(obj);
    } else {
        object *contents = obj->contents;
        obj->contents = nullptr; // the contents stay the shop's; only the container changed
        (void)stolen_value(obj, ox, oy, false, false);
        obj->contents = contents;
    }
}

} // namespace

// Changes the object in place. Returns 1 when it became another kind, 0 when it has no upgrade,
// and -1 when it blew up and no longer exists, so a caller must not touch it after -1. A lit
// object is put out first, even when 0 follows.
int upgrade_obj(object *obj) {
    if (obj->lit) {
        end_burn(obj, true);
    }
    // Kinds numbered after FLINT are turned away here, so a table entry for such a kind would have
    // no effect.
    if (obj->artifact || obj->kind > FLINT) {
        return 0;
    }
    const upgrade_step step = upgraded_kind(obj->kind);
    if (!step.kind) {
        return 0;
    }
    const bool carried = obj->place == OBJ_INVENT;
    // Both calls need the object as it still is: the name is checked against the coming kind while
    // the old one stands, and the shop charges for the old kind.
    spoil_artifact_name(obj, step.kind);
    upgrade_in_shop(obj, carried);

    uint32_t kept_mask = 0;
    if (carried) {
        // Armour that has become the hero's skin is dealt with first, before the worn mask is read
        // below.
        if (obj == uskin) {
            rehumanize();
        }
        // Keeps the worn places that the new kind can fill too. It has to be worked out before
        // remove_worn_item clears the mask.
        kept_mask = fillable_mask(step.kind, static_cast<uint32_t>(obj->worn_mask));
        // A leash in use is let go while it is still a leash; once it is a saddle, nothing here
        // would free the pet at its other end.
        if (obj->kind == LEASH && obj->species > 0) {
            o_unleash(obj);
        }
        // Taken off as the old kind and put on again below as the new one, so that each kind's
        // worn effects are ended and started by the kind they belong to.
        if (obj->worn_mask) {
            remove_worn_item(obj, true);
        }
    }
    obj->kind = static_cast<int16_t>(step.kind);
    // A new count replaces the old one first and the ceiling is applied after it. With both at -1,
    // the object keeps the enchantment it had.
    if (step.charges >= 0) {
        obj->enchantment = static_cast<int8_t>(step.charges);
    }
    if (step.ceiling >= 0 && obj->enchantment > step.ceiling) {
        obj->enchantment = static_cast<int8_t>(step.ceiling);
    }
    if (step.hide_count) {
        obj->detail_known = 0;
    }
    // Weight and class depend on the kind, so both are worked out again after it has changed, and
    // before the object is worn again.
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    obj->class_code = objects[obj->kind].class_code;
    // A kind with no hidden detail has nothing left to learn, so the mark is set whatever the old
    // kind's was.
    if (!objects_flag(obj->kind, KF_HAS_DETAIL)) {
        obj->detail_known = 1;
    }
    if (carried && kept_mask) {
        setworn(obj, kept_mask);
        puton_worn_item(obj);
    }

    // A sack that held a forbidden thing harmlessly may not do so as a bag of holding, so its
    // contents are tested now. The first item that sets it off ends the search.
    if (obj->kind == BAG_OF_HOLDING) {
        bool explodes = false;
        for (object *inner = obj->contents; inner && !explodes; inner = inner->next) {
            explodes = mbag_explodes(inner, 0);
        }
        if (explodes) {
            pline("鞄をアップグレードしたとたん，魔法の爆発を浴びた！");
            // The contents go first, then the bag, by the call that fits where it lies: useup for
            // the pack, useupf for the floor.
            delete_contents(obj);
            if (carried) {
                useup(obj);
            } else {
                useupf(obj, obj->quantity);
            }
            losehp(d(6, 6), "魔法の爆発で", 0);
            return -1;
        }
    }
    return 1;
}

namespace {

// The colour a gem dissolved in acid gives its potion (null: it gives none).
const char *gem_colour(int gem) {
    // These strings are keys, not text for the player: potion_of_colour compares them letter by
    // letter with the potions' appearances. A changed spelling makes the gem give nothing.
    switch (gem) {
    case RUBY:
        return "ruby";
    case JACINTH:
        return "orange";
    case SAPPHIRE:
        return "brilliant blue";
    case BLACK_OPAL:
        return "black";
    case EMERALD:
        return "emerald";
    case TURQUOISE:
        return "sky blue";
    case CITRINE:
        return "yellow";
    case AQUAMARINE:
        return "cyan";
    case AMBER:
        return "brown";
    case TOPAZ:
        return "murky";
    case JET:
        return "dark";
    case OPAL:
        return "cloudy";
    case CHRYSOBERYL:
        return "golden";
    case GARNET:
        return "pink";
    case AMETHYST:
        return "magenta";
    case JASPER:
        return "purple-red";
    case FLUORITE:
        return "white";
    case OBSIDIAN:
        return "effervescent";
    case AGATE:
        return "swirly";
    case JADE:
        return "dark green";
    default:
        return nullptr;
    }
}

// The first potion kind that looks the colour this game.
int potion_of_colour(const char *colour) {
    // Potion kinds stand together in the object table, so the scan starts at the class's first
    // kind and stops where the class ends. Appearances are dealt out anew for each game, so the
    // same gem can give a different potion in the next one.
    for (int k = bases[POTION_CLASS]; k < NUM_OBJECTS && objects[k].class_code == POTION_CLASS;
         k++) {
        const char *look = obj_appearance(k);
        if (look && !std::strcmp(look, colour)) {
            return k;
        }
    }
    return 0;
}

} // namespace

// Gives the kind that a dip of o1 into o2 makes, or 0 when there is no recipe. Neither object is
// changed, but some recipes draw random numbers, so a second call on the same pair can give
// another answer.
int mixtype(object *o1, object *o2) {
    // Swapping lets most recipes be written once, under the listed kind. Speed dipped into healing
    // is swapped and healing dipped into speed is not, yet both arrive as healing with speed and
    // give extra healing. Two listed potions are swapped as well, which is why healing with gain
    // level appears under both kinds.
    if (o1->class_code == POTION_CLASS &&
        (o2->kind == POT_GAIN_LEVEL || o2->kind == POT_GAIN_ENERGY || o2->kind == POT_HEALING ||
         o2->kind == POT_EXTRA_HEALING || o2->kind == POT_FULL_HEALING ||
         o2->kind == POT_ENLIGHTENMENT || o2->kind == POT_FRUIT_JUICE)) {
        object *t = o1;
        o1 = o2;
        o2 = t;
    }
    int a = o1->kind, b = o2->kind;
    switch (a) {
    case POT_HEALING:
        if (b == POT_SPEED || b == POT_GAIN_LEVEL || b == POT_GAIN_ENERGY) {
            return POT_EXTRA_HEALING;
        }
        break;
    case POT_EXTRA_HEALING:
        if (b == POT_GAIN_LEVEL || b == POT_GAIN_ENERGY) {
            return POT_FULL_HEALING;
        }
        break;
    case POT_FULL_HEALING:
        if (b == POT_GAIN_LEVEL || b == POT_GAIN_ENERGY) {
            return POT_GAIN_ABILITY;
        }
        break;
    case POT_GAIN_LEVEL:
    case POT_GAIN_ENERGY:
        switch (b) {
        case POT_BOOZE:
            return POT_HALLUCINATION;
        case POT_FRUIT_JUICE:
            return POT_SEE_INVISIBLE;
        case POT_CONFUSION:
            // One time in three this is enlightenment, otherwise booze.
            return !rn2(3) ? POT_ENLIGHTENMENT : POT_BOOZE;
        case POT_HEALING:
            return POT_EXTRA_HEALING;
        case POT_EXTRA_HEALING:
            return POT_FULL_HEALING;
        case POT_FULL_HEALING:
            return POT_GAIN_ABILITY;
        default:
            break;
        }
        break;
    case POT_FRUIT_JUICE:
        switch (b) {
        case POT_GAIN_ENERGY:
        case POT_GAIN_LEVEL:
            return POT_SEE_INVISIBLE;
        case POT_SPEED:
            return POT_BOOZE;
        case POT_SICKNESS:
        case POT_BLOOD:
        case POT_VAMPIRE_BLOOD:
            return b;
        default:
            break;
        }
        break;
    case POT_ENLIGHTENMENT:
        switch (b) {
        case POT_FRUIT_JUICE:
            return POT_BOOZE;
        case POT_LEVITATION:
            // Two times in three this is gain level. The 0 means no recipe, so mix_potions goes on
            // to a random mixture.
            return rn2(3) ? POT_GAIN_LEVEL : 0;
        case POT_BOOZE:
            return POT_CONFUSION;
        default:
            break;
        }
        break;
    case UNICORN_HORN:
        switch (b) {
        case POT_SICKNESS:
            return POT_FRUIT_JUICE;
        case POT_CONFUSION:
        case POT_HALLUCINATION:
        case POT_BLINDNESS:
        case POT_BLOOD:
        case POT_VAMPIRE_BLOOD:
            return POT_WATER;
        default:
            break;
        }
        break;
    case AMETHYST:
        if (b == POT_BOOZE) {
            return POT_FRUIT_JUICE;
        }
        break;
    default:
        break;
    }
    // Reached by every gem, the amethyst included when its own recipe did not match. A gem without
    // a colour, or a colour that no potion has, gives 0 like any other missing recipe.
    if (o1->class_code == GEM_CLASS && b == POT_ACID) {
        if (a == DILITHIUM_CRYSTAL) {
            return POT_WATER;
        }
        const char *colour = gem_colour(a);
        return colour ? potion_of_colour(colour) : 0;
    }
    return 0;
}

namespace {

// The mixture went off in the hero's face: both are gone and the hero is hurt.
void mixture_explodes(object *obj, object *potion, object *vapour) {
    exercise(A_STR, false);
    // Only a form that neither breathes nor has eyes escapes the vapours; lacking just one of the
    // two is not enough.
    if (!(breathless(hero_form()) && (hero_form()->flags1 & BODY_NO_EYES))) {
        // The vapour is one of the two objects used up below, so it has to be breathed in first.
        // After this function the caller may use neither of them.
        potionbreathe(vapour);
    }
    useup(obj);
    useup(potion);
    losehp(hero_resists_acid() ? rnd(5) : rnd(10), "調合の失敗で", KILLED_BY_AN);
}

// A thing dipped into a potion of polymorph, or that potion dipped into another.
int polymorph_dip(object *obj, object *potion) {
    // Either side may be the polymorph potion. The one found here is spent and the other one
    // changes.
    object *poly = potion->kind == POT_POLYMORPH ? potion : obj;
    object *other = poly == potion ? obj : potion; // the one that changes
    if ((obj->kind == POT_POLYMORPH && potion->kind == POT_POLYMORPH) ||
        other->kind == WAN_POLYMORPH || other->kind == SPE_POLYMORPH || other == uball ||
        other == uskin || obj_resists(poly, 5, 95)) {
        // Two polymorph potions, polymorph wands and books, the ball and the skin are all refused,
        // and the potion itself resists now and then. Nothing is used up in these cases.
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        potion->in_use = 0;
        return 1;
    }
    u.conduct.objects_polymorphed++;
    const int before = other->kind;
    // Noted beforehand because poly_obj may put a different object in place of the old one, whose
    // pointer can then no longer be compared. The new object goes back to the hand, second hand or
    // quiver it came from.
    const bool wielded = other == uwep, swapped = other == uswapwep, quivered = other == uquiver;
    object *changed = poly_obj(other, 0);
    if (changed) {
        if (wielded) {
            setuwep(changed);
        } else if (swapped) {
            setuswapwep(changed);
        } else if (quivered) {
            setuqwep(changed);
        }
    }
    // A result of the same kind looks like a failure, so the potion is not identified and the hero
    // may name it instead. It is spent all the same.
    if (changed && changed->kind != before) {
        discover_object(POT_POLYMORPH, true, true);
        useup(poly);
        prinv(nullptr, changed, 0);
    } else {
        pline("何も起こらなかったようだ．");
        used_potion(poly);
    }
    return 1;
}

// A unicorn horn or a gem dipped into a potion changes one potion of it; -1 when nothing mixes.
int change_potion(object *obj, object *potion) {
    const int made = mixtype(obj, potion);
    if (!made) {
        return -1;
    }
    const int old_kind = potion->kind;
    const bool seen = potion->look_known;
    const bool cursed = obj->cursed; // a gem that dissolves is gone before its curse passes on
    // The old look is saved before the kind is overwritten. It stays empty when the hero had not
    // seen the potion, and the messages below then leave the colour out.
    char old_colour[OBJ_NAME_BUFSZ] = "";
    if (seen) {
        std::snprintf(old_colour, sizeof old_colour, "%s",
                      jtrns_obj('!', hcolor(obj_appearance(old_kind))));
    }
    // Only one potion of a stack changes. From here on the code works on single, which is potion
    // itself when there was just one.
    object *single = potion->quantity > 1 ? splitobj(potion, 1) : potion;
    if (obj->class_code == GEM_CLASS && old_kind == POT_ACID) {
        object *gem = obj->quantity > 1 ? splitobj(obj, 1) : obj;
        // A dilithium crystal or cursed acid always explodes; any other gem does so one time in
        // ten. The random number is drawn only when the first two do not apply.
        if (gem->kind == DILITHIUM_CRYSTAL || single->cursed || !rn2(10)) {
            if (hero_hallucinating() && gem->kind == DILITHIUM_CRYSTAL) {
                pline("危険です艦長！ このままではワープコアが破壊されます！");
            }
            pline("ボーンッ！ %sが爆発した！", xname(gem));
            mixture_explodes(gem, single, single);
            return 1;
        }
        pline("%sは%sに溶けた．", The(xname(gem)), the(xname(single)));
        discover_object(POT_ACID, true, true);
        // One gem is dissolved, and when it was the last one, obj is gone as well. Nothing below
        // may read obj.
        useup(gem);
    }
    // Charged before the kind changes, so that the bill is for the potion the shop owned.
    if (single->unpaid && costly_spot(u.x, u.y)) {
        You("使ってしまった，賠償せねばならない．");
        bill_dummy_object(single);
    }
    // This happens when acid itself has the gem's colour this game. The potion is unchanged, so a
    // single one that was split off goes back into its stack.
    if (made == old_kind) {
        if (single != potion && !merged(&potion, &single)) {
            impossible("singlepotion won't merge with parent potion.");
        }
        win_update_inventory();
        return 1;
    }
    single->blessed = 0;
    single->kind = static_cast<int16_t>(made);
    // Water comes out plain, as a curse left on it would make it unholy water. Any other result
    // takes on the curse of the horn or gem: a cursed horn in sickness gives cursed fruit juice.
    if (made == POT_WATER) {
        single->erosion = 0;
        single->cursed = 0;
    } else {
        single->cursed = cursed;
    }
    single->bless_known = 0;
    if (hero_blind()) {
        single->look_known = 0;
    } else {
        single->look_known = !hero_hallucinating();
        if (made == POT_WATER) {
            pline("%s薬は透明になった．", old_colour);
        } else {
            pline("%s薬は%s薬になった．", old_colour, jtrns_obj('!', hcolor(obj_appearance(made))));
        }
    }
    if (seen && !objects_flag(old_kind, KF_KIND_KNOWN) && !objects[old_kind].called_name) {
        object *blank = mksobj(old_kind, false, false);
        blank->look_known = 1;
        docall(blank);
        dealloc_obj(blank);
    }
    // Taken out of the pack and handed back, so that the changed potion is placed anew under its
    // new kind, or dropped when it cannot be held.
    freeinv(single);
    (void)hold_another_object(single, "お手玉して%sを落としてしまった！", doname(single), nullptr);
    win_update_inventory();
    return 1;
}

// The fountain, toilet or pool under the hero, when the player takes it; -1 to dip into a potion
// instead.
int dip_into_terrain(object *obj) {
    // Returns 1 once the player has said yes, even if the water turned out to be out of reach. Any
    // other answer, q included, falls through to -1 and the question about a potion.
    int ter = level.cells[u.x][u.y].terrain;
    if (ter == TER_FOUNTAIN) {
        if (yn_function("泉に浸しますか？", "ynq", 'n') == 'y') {
            dipfountain(obj);
            return 1;
        }
    } else if (ter == TER_TOILET) {
        if (yn_function("トイレに浸しますか？", "ynq", 'n') == 'y') {
            diptoilet(obj);
            return 1;
        }
    } else if (is_pool(u.x, u.y)) {
        char q[256];
        const char *water = waterbody_name(u.x, u.y);
        std::snprintf(q, sizeof q, "%sに浸しますか？", water);
        if (yn_function(q, "ynq", 'n') == 'y') {
            if (hero_levitating()) {
                floating_above(water);
            } else if (u.steed && !(u.steed->form->flags1 & BODY_SWIMS) &&
                       u.skills[skill::riding].level <= 1) {
                rider_cant_reach();
            } else {
                (void)get_wet(obj, false);
                // wet_potion tells of the boiling acid and hurts the hero but leaves the object
                // alone, so the potion is removed here.
                if (obj->kind == POT_ACID) {
                    useup(obj);
                }
            }
            return 1;
        }
    }
    return -1;
}

// Water and amnesia wet the object; -1 when that did nothing and the other dips may follow (with
// the one potion split off a stack dipped into itself, hence the reference).
int dip_into_water(object *obj, object *&potion) {
    if (potion->kind == POT_WATER) {
        if (holy_dip(obj, potion)) {
            potion->in_use = 0;
            used_potion(potion);
            return 1;
        }
        // Water that had no effect has not been spent, and the caller goes on with it.
        return -1;
    }
    if (potion == obj) {
        potion = splitobj(obj, 1); // a stack dipped into itself loses only one of its own
        potion->in_use = 1;
    }
    // The mark comes off before used_potion, which may stop to ask for a name. When get_wet says
    // nothing changed, the potion stays marked for the dips that follow.
    if (get_wet(obj, true)) {
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    return -1;
}

// Two potions without a recipe make water, sickness or a random kind, or boil away (0).
int random_mixture(object *obj) {
    if (is_diluted(obj)) {
        return POT_WATER;
    }
    // Out of eight: one gives water, two sickness, one a random potion, and four give 0, so half
    // of the undiluted mixtures boil away. A diluted one never gets this far and is always water.
    switch (rnd(8)) {
    case 1:
        return POT_WATER;
    case 2:
    case 3:
        return POT_SICKNESS;
    case 4: {
        // Made only to borrow the usual odds of potion creation, then freed at once.
        object *o = mkobj(POTION_CLASS, false);
        int kind = o->kind;
        dealloc_obj(o);
        return kind;
    }
    default:
        return 0;
    }
}

// Two potions of different kinds mix, or blow up in the hero's face.
int mix_potions(object *obj, object *potion) {
    pline("薬は調合された．．．");
    // Curses and acid on either side always explode. Other pairs do so one time in ten, even those
    // with a recipe, since the recipe is looked up only afterwards.
    if (obj->cursed || obj->kind == POT_ACID || potion->cursed || potion->kind == POT_ACID ||
        !rn2(10)) {
        pline("バーン！爆発した！");
        mixture_explodes(obj, potion, obj);
        return 1;
    }
    obj->blessed = obj->cursed = obj->bless_known = 0;
    if (hero_blind() || hero_hallucinating()) {
        obj->look_known = 0;
    }
    int kind = mixtype(obj, potion);
    if (!kind) {
        kind = random_mixture(obj);
    }
    if (!kind) {
        if (!hero_blind()) {
            pline("混ぜると薬は明るく輝き，蒸発した．");
        }
        useup(obj);
        useup(potion);
        return 1;
    }
    // The kind is written to the dipped object itself, so a whole stack of it changes while one of
    // the other potion is used up.
    obj->kind = static_cast<int16_t>(kind);
    // Marks every result but water as diluted. Mixing it again without a recipe then gives plain
    // water from random_mixture.
    obj->erosion = kind == POT_WATER ? 0 : 1;
    if (kind == POT_WATER) {
        if (!hero_hallucinating()) {
            pline("薬を混ぜると泡だ%s．", hero_blind() ? "った" : "ち，澄んだ");
        }
    } else if (!hero_blind()) {
        pline("混ぜた薬は%s薬に見える．", jtrns_obj('!', obj_appearance(kind)));
    }
    useup(potion);
    win_update_inventory();
    return 1;
}

// Invisibility hides the object, see invisible shows it again; -1 when neither applies.
int change_visibility(object *obj, object *potion) {
    // An object that is already invisible is not matched, so the potion is not wasted on it and
    // later dips may still apply.
    if (potion->kind == POT_INVISIBILITY && !obj->invisible && obj->kind != MUMMY_WRAPPING &&
        obj->class_code != COIN_CLASS) {
        obj->invisible = 1;
        if (!hero_blind()) {
            if (hero_sees_invisible()) {
                pline("ゲーッ！%sは突然透き通って見えるようになった！", xname(obj));
            } else {
                pline("%sはどこに行った？", xname(obj));
            }
        }
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    if (potion->kind == POT_SEE_INVISIBLE && obj->invisible) {
        obj->invisible = 0;
        if (!hero_blind()) {
            if (hero_sees_invisible()) {
                You("%sはもう透き通っているように見えない．", xname(obj));
            } else {
                pline("%sは今までどこに行ってたんだ！", xname(obj));
            }
        }
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    return -1;
}

// Sickness poisons a weapon that takes poison, the healing potions clean it; -1 otherwise.
int poison_or_cure_weapon(object *obj, object *potion) {
    if (!is_poisonable(obj)) {
        return -1;
    }
    // On a weapon the trapped mark means poisoned. A weapon already poisoned is not coated again,
    // and below a clean one takes nothing from a healing potion; both cases end in -1 with the
    // potion kept.
    if (potion->kind == POT_SICKNESS && !obj->trapped) {
        char what[256];
        std::snprintf(what, sizeof what, potion->quantity > 1 ? "%sのひとつ" : "%s",
                      the(xname(potion)));
        pline("%sが%sに塗られた．", what, the(xname(obj)));
        obj->trapped = 1;
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    if ((potion->kind == POT_HEALING || potion->kind == POT_EXTRA_HEALING ||
         potion->kind == POT_FULL_HEALING) &&
        obj->trapped) {
        pline("毒が%sから剥げおちた．", the(xname(obj)));
        obj->trapped = 0;
        potion->in_use = 0;
        used_potion(potion);
        return 1;
    }
    return -1;
}

// Gain level turns the object into a related kind; -1 when it has none.
int dip_into_gain_level(object *obj, object *potion) {
    const int res = upgrade_obj(obj);
    if (res == 0) {
        return -1;
    }
    // On -1 the object has been destroyed, so it may only be shown on a positive result. The
    // potion is spent either way.
    if (res > 0) {
        pline("むむ！ 浸してしまった物はリコールできない．");
        prinv(nullptr, obj, 0);
    }
    used_potion(potion);
    win_update_inventory();
    exercise(A_WIS, true);
    return 1;
}

// The dips that follow the first matching one: each returns -1 to let the next one try, in the
// order the potions are looked at.
int dip_into_potion(object *obj, object *potion) {
    // The mark stays on while the dips are tried. A path that keeps the potion has to clear it,
    // and the fall-through does so further down.
    potion->in_use = 1;
    int res = -1;
    // Because this branch is taken first, water and amnesia never reach mix_potions, not even with
    // another potion. When they do nothing, res stays at -1 and the later dips get their turn.
    if (potion->kind == POT_WATER || potion->kind == POT_AMNESIA) {
        res = dip_into_water(obj, potion);
    } else if (potion->kind == POT_POLYMORPH || obj->kind == POT_POLYMORPH) {
        return polymorph_dip(obj, potion);
    } else if (potion->kind == POT_RESTORE_ABILITY && obj->prior_kind) {
        (void)stop_timer(TT_UNPOLY_OBJ, obj);
        // With the timer stopped and the former kind forgotten, the object stays what it was
        // turned into.
        obj->prior_kind = 0;
        if (!hero_blind()) {
            pline("%sのぼんやりした感じがなくなった．", Yname2(obj));
        }
        useup(potion);
        return 1;
    } else if (obj->class_code == POTION_CLASS && obj->kind != potion->kind) {
        return mix_potions(obj, potion);
    }
    if (res < 0) {
        res = change_visibility(obj, potion);
    }
    if (res < 0) {
        res = poison_or_cure_weapon(obj, potion);
    }
    if (res < 0 && potion->kind == POT_OIL) {
        res = dip_into_oil(obj, potion);
    }
    if (res < 0 && potion->kind == POT_GAIN_LEVEL) {
        res = dip_into_gain_level(obj, potion);
    }
    if (res >= 0) {
        return res;
    }
    if (potion->kind == POT_ACID &&
        (obj->class_code == WEAPON_CLASS || obj->class_code == ARMOR_CLASS || is_weptool(obj))) {
        return dip_into_acid(obj, potion);
    }
    if (potion->kind == POT_OIL && (obj->kind == OIL_LAMP || obj->kind == MAGIC_LAMP)) {
        return fill_lamp(obj, potion);
    }
    // No dip has used the potion so far. The mark is cleared before change_potion because that may
    // split the stack and hand one potion back to the pack.
    potion->in_use = 0;
    if (obj->kind == UNICORN_HORN || obj->class_code == GEM_CLASS) {
        res = change_potion(obj, potion);
        if (res >= 0) {
            return res;
        }
    }
    pline("面白い．．．");
    // Counts as an action even though nothing happened. The potion is kept.
    return 1;
}

} // namespace

// Asks what to dip, offers the water underfoot, then asks for a potion. Returns 0 when the command
// was given up before anything was dipped, and otherwise whatever the dip returned.
int dodip() {
    static const char allclasses[] = {ANY_CLASS_CODE, 0};
    object *obj = getobj(allclasses, "dip");
    if (!obj || obj == &zeroobj || obj == &thisplace) {
        return 0;
    }
    const int res = dip_into_terrain(obj);
    if (res >= 0) {
        return res;
    }
    static const char beverages[] = {POTION_CLASS, 0};
    object *potion = getobj(beverages, "dip into");
    if (!potion) {
        return 0;
    }
    // A stack may be dipped into itself, as one potion of it can serve as the bath; a single
    // potion cannot.
    if (potion == obj && potion->quantity == 1) {
        pline("これは薬瓶だ！クラインの壷じゃない！");
        return 0;
    }
    // The handlers look for water on the potion's side only. Swapping makes water dipped into a
    // potion work just like that potion dipped into water.
    if (obj->kind == POT_WATER && potion->kind != POT_WATER) {
        object *t = obj;
        obj = potion;
        potion = t;
    }
    return dip_into_potion(obj, potion);
}

// Splits the hero or a monster in two and returns the new one, or null when no copy could be made,
// in which case nothing is printed. Without an attacker the reason stays empty and the message
// names no cause.
monster *split_mon(monster *mon, monster *attacker) {
    char reason[MONNAM_BUFSZ + 16] = "";
    if (attacker) {
        std::snprintf(reason, sizeof reason, "%sの熱で",
                      attacker == &youmonst ? "あなた" : mon_nam(attacker));
    }
    if (mon == &youmonst) {
        monster *copy = cloneu(); // the copy takes half of the form's hit points
        if (copy) {
            flags.status_dirty = 1;
            You("%s分裂した！", reason);
        }
        return copy;
    }
    monster *copy = clone_mon(mon, 0, 0); // likewise for a monster's
    if (copy && canspotmon(mon)) {
        pline("%sは%s分裂した！", Monnam(mon), reason);
    }
    return copy;
}

// ================================================================ getting wet

namespace {

bool unpaid_in_shop(const object *obj) {
    // True for goods on the hero's bill and for goods lying on a shop's floor that are not marked
    // free.
    return obj->unpaid ||
           (obj->place == OBJ_FLOOR && costly_spot(obj->x, obj->y) && !obj->free_of_charge);
}

// The shopkeeper bills what the water spoilt.
void bill_spoilt(object *obj, const char *what) {
    // Bills the object as it stands, so code that is about to change its kind has to call this
    // first.
    if (unpaid_in_shop(obj)) {
        You("%s，賠償せねばならない．", what);
        bill_dummy_object(obj);
    }
}

void pre_downgrade_obj(object *obj, bool *used) {
    // The used mark makes this happen once per wetting. A blessed magic lamp in amnesia loses its
    // magic and then its blessing, but the second call finds the mark set and neither tells nor
    // bills again.
    if (!*used) {
        Your("%sは一瞬泡立った．", xname(obj));
        if (unpaid_in_shop(obj)) {
            You("それの質を落してしまったため，賠償せねばならない．");
            bill_dummy_object(obj);
        }
    }
    *used = true;
}

void downgrade_obj(object *obj, int kind, bool *used) {
    // Tells and bills while the object is still the old kind; only then are kind, charges and
    // weight changed.
    pre_downgrade_obj(obj, used);
    obj->kind = static_cast<int16_t>(kind);
    obj->enchantment = 0;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    flags.status_dirty = 1;
}

// A potion changes its kind or thins; false when water without amnesia does nothing at all.
bool wet_potion(object *obj, bool amnesia, bool *used) {
    if (obj->kind == POT_WATER) {
        if (!amnesia) {
            return false;
        }
        Your("%sは泡立ちはじめた．", xname(obj));
        obj->kind = POT_AMNESIA;
        obj->erosion = 0;
        *used = true;
    } else if (obj->kind == POT_AMNESIA) {
        Your("%sは気が抜けてきた．", xname(obj));
        obj->kind = POT_WATER;
        obj->erosion = 0;
        *used = true;
    } else if (obj->kind == POT_ACID) {
        // The potion is left in place after the explosion; dip_into_terrain removes it itself.
        pline("激しく沸騰した！");
        You("爆発に巻き込まれた！");
        losehp(rnd(10), "初等化学実験で", KILLED_BY);
        if (amnesia) {
            You("一瞬，爆発の原因を失念してしまった！");
            forget(rn2(3) + 2);
        }
        discover_object(POT_ACID, true, true);
        *used = true;
    } else {
        char whose[OBJ_NAME_BUFSZ];
        (void)Shk_Your(whose, obj);
        if (amnesia) {
            pline("%s%sは完全に薄まった．", whose, xname(obj));
        } else {
            pline("%s%sは%s薄まった．", whose, xname(obj), is_diluted(obj) ? "さらに" : "");
        }
        bill_spoilt(obj, "薄めてしまった");
        // Plain water takes two wettings: the first sets erosion to 1, the second turns the potion
        // into water. Amnesia does it in one. The blessing and curse go too, or the result would
        // be holy or unholy water.
        if (is_diluted(obj) || amnesia) {
            obj->kind = POT_WATER;
            obj->erosion = 0;
            obj->blessed = obj->cursed = 0;
        } else {
            obj->erosion = 1;
        }
        *used = true;
    }
    return true;
}

// The writing runs off a scroll other than mail or blank paper.
void wet_scroll(object *obj, bool *used) {
    if (obj->kind != SCR_MAIL && obj->kind != SCR_BLANK_PAPER) {
        if (!hero_blind()) {
            pline("巻物の文字は薄れた．");
        }
        bill_spoilt(obj, "文字を消してしまった");
        obj->kind = SCR_BLANK_PAPER;
        obj->enchantment = 0;
        *used = true;
    }
}

// The writing runs off a spellbook. The Book of the Dead dries itself, but that spoils nothing,
// so amnesia still takes its curse and the wetting is still told.
void wet_spellbook(object *obj, bool *used) {
    if (obj->kind == SPE_BOOK_OF_THE_DEAD) {
        // The used mark is left alone here, so without amnesia get_wet reports false and the dip
        // can go on to other effects.
        pline("%sは突然熱くなり，蒸気がたちこめ，乾いてしまった．", The(xname(obj)));
    } else if (obj->kind != SPE_BLANK_PAPER) {
        if (!hero_blind()) {
            pline("魔法書の文字は薄れた．");
        }
        bill_spoilt(obj, "文字を消してしまった");
        obj->kind = SPE_BLANK_PAPER;
        *used = true;
    }
}

// Amnesia makes a magical tool forget its magic and become its plain kind.
void tool_loses_magic(object *obj, bool *used) {
    switch (obj->kind) {
    case MAGIC_CANDLE:
        downgrade_obj(obj, rn2(2) ? TALLOW_CANDLE : WAX_CANDLE, used);
        break;
    case MAGIC_LAMP:
        downgrade_obj(obj, OIL_LAMP, used);
        break;
    case MAGIC_WHISTLE:
        downgrade_obj(obj, TIN_WHISTLE, used);
        break;
    case MAGIC_FLUTE:
        downgrade_obj(obj, WOODEN_FLUTE, used);
        break;
    case FROST_HORN:
    case FIRE_HORN:
    case HORN_OF_PLENTY:
        downgrade_obj(obj, TOOLED_HORN, used);
        break;
    case MAGIC_HARP:
        downgrade_obj(obj, WOODEN_HARP, used);
        break;
    case DRUM_OF_EARTHQUAKE:
        downgrade_obj(obj, LEATHER_DRUM, used);
        break;
    case MAGIC_MARKER:
        // An empty marker has nothing to lose and is not billed.
        if (obj->enchantment > 0) {
            pre_downgrade_obj(obj, used);
            // Takes 3 to 12 charges and stops at 0: a marker with 50 keeps 38 to 47, one with 5
            // may end empty. It stays a marker, unlike the other tools here.
            int left = obj->enchantment - (rn2(10) + 3);
            obj->enchantment = static_cast<int8_t>(left < 0 ? 0 : left);
        }
        break;
    default:
        break;
    }
}

// What every other kind gets: an artifact's own answer (true: it is all that happens), the
// drain of amnesia and the rust of water on iron.
bool rust_or_drain(object *obj, bool amnesia, bool *used) {
    if (artifact_wet(obj, false) != -1) {
        return true;
    }
    if (amnesia && obj->enchantment > 0) {
        pre_downgrade_obj(obj, used);
        (void)drain_item(obj);
    }
    // Rust comes about half the time and stops at erosion 3. The random number is drawn last, only
    // for iron that can still rust.
    if (objects_material(obj->kind) == MAT_IRON && !obj->proofed && obj->erosion < 3 && !rn2(2)) {
        char whose[OBJ_NAME_BUFSZ];
        pline("%s%sは%s錆びた．", Shk_Your(whose, obj), xname(obj), obj->erosion ? "さらに" : "");
        obj->erosion++;
        // If the drain above already billed the object, it is not billed a second time for the
        // rust.
        if (!*used) {
            bill_spoilt(obj, "価値を下げてしまった");
        }
        *used = true;
    }
    return false;
}

// Amnesia, after whatever the kind got: the proofing may go, and the blessing and curse always do.
void amnesia_strips_blessing(object *obj, bool *used) {
    // The proofing goes one time in thirteen.
    if (obj->proofed && !rn2(13)) {
        pre_downgrade_obj(obj, used);
        obj->proofed = 0;
    }
    // Losing a blessing, or the curse that makes water unholy, lowers the value and is billed
    // through pre_downgrade_obj. Losing any other curse is no loss to a shop, so it is only told,
    // and only if nothing else was.
    if (obj->blessed || (obj->cursed && obj->kind == POT_WATER)) {
        pre_downgrade_obj(obj, used);
    } else if (obj->cursed && !*used) {
        Your("%sは一瞬泡立った．", xname(obj));
        *used = true;
    }
    obj->blessed = obj->cursed = 0;
}

} // namespace

// Wets an object with water or, with amnesia set, with that potion. Returns true when something
// changed and the liquid counts as used; dip_into_water relies on this to choose between spending
// the potion and trying other dips. The object itself is never removed here.
bool get_wet(object *obj, bool amnesia) {
    // Putting out a flame is the whole effect of this wetting; the object does not rust or fade as
    // well.
    if (snuff_lit(obj)) {
        return true;
    }
    // The grease takes the wetting in the object's place, so the result is false and not even
    // amnesia works on it.
    if (obj->greased) {
        grease_protect(obj, nullptr, &youmonst);
        return false;
    }
    bool used = false;
    bool general = true; // the rust and the drain that every other kind gets
    switch (obj->class_code) {
    case POTION_CLASS:
        general = false;
        if (!wet_potion(obj, amnesia, &used)) {
            return false;
        }
        break;
    case SCROLL_CLASS:
        general = false;
        wet_scroll(obj, &used);
        break;
    case SPBOOK_CLASS:
        general = false;
        wet_spellbook(obj, &used);
        break;
    case GEM_CLASS:
        general = false;
        if (amnesia && (obj->kind == LUCKSTONE || obj->kind == HEALTHSTONE ||
                        obj->kind == LOADSTONE || obj->kind == TOUCHSTONE)) {
            downgrade_obj(obj, FLINT, &used);
        }
        break;
    case TOOL_CLASS:
        // Tools with a skill count as weapons here and can rust or be drained. Other tools only
        // lose their magic, and only to amnesia.
        general = objects[obj->kind].skill != 0;
        if (amnesia && !obj->artifact) {
            tool_loses_magic(obj, &used);
        }
        break;
    default:
        break;
    }
    if (general && rust_or_drain(obj, amnesia, &used)) {
        return true;
    }
    if (amnesia) {
        amnesia_strips_blessing(obj, &used);
    }
    if (used) {
        win_update_inventory();
        return true;
    }
    char whose[OBJ_NAME_BUFSZ];
    // The object got wet and nothing came of it. The message is shown, but false tells the caller
    // that the liquid was not spent.
    pline("%s%sは濡れた．", Shk_Your(whose, obj), xname(obj));
    return false;
}
