// Lighting and putting out lamps, candles, the Candelabrum, torches, lightsabers, oil and
// dynamite, and the fire and water that light or snuff them.
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/weapon.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "society/shk.h"
#include "terrain/apply.h"

namespace {

// Each light source keeps its state in the object itself: lit says whether it burns, age is its
// remaining fuel, and the enchantment of the Candelabrum counts its candles. The functions called
// when the hero uses an item first refuse when the surroundings forbid fire, then put out what is
// lit, or check fuel and curse, settle with the shopkeeper and start the burn. The snuff and catch
// functions change an object without the hero's action and return whether anything changed, so a
// caller can pass them an object of whatever kind. Messages and billing come before begin_burn or
// end_burn, which do the actual switching.
constexpr int CANDELABRUM_HOLDS = 7;

bool is_lamp(const object *obj) {
    return obj->kind == OIL_LAMP || obj->kind == BRASS_LANTERN || obj->kind == MAGIC_LAMP;
}

// The hero notices the object: a monster's must be in sight, anything else needs only eyes.
bool notices(const object *obj) {
    if (obj->place == OBJ_MINVENT) {
        int x = 0, y = 0;
        // A carrier whose position can't be found counts as unnoticed, and x and y are read only
        // after the lookup succeeds.
        return !hero_blind() && get_obj_location(obj, &x, &y, 0) && pos_in_sight(x, y);
    }
    return !hero_blind();
}

// An artifact candle that gives light; snuff_candle leaves such a candle burning.
bool is_eternal_candle(const object *obj) {
    return obj->artifact && is_candle(obj) && artifact_light(obj);
}

} // namespace

// Works as a toggle for lamps, torches, candles and lightsabers: a lit object is dealt with first
// and returns, so the fuel and curse tests below apply only to lighting. Other functions here hand
// over to it once their own checks are done.
void use_lamp(object *obj) {
    char whose[OBJ_NAME_BUFSZ];
    if (u_underwater()) {
        pline("これは潜水用のランプじゃない．");
        return;
    }
    if (obj->lit) {
        if (is_lamp(obj)) {
            pline("%sランプの灯は消えた．", shk_your(whose, obj));
            end_burn(obj, true);
        } else if (obj->kind == RED_DOUBLE_LIGHTSABER) {
            // The double lightsaber steps through three states: off, one blade, two blades, off.
            // With one blade lit, a further use adds the second, but a cursed one goes out instead
            // one time in four. alt_mode is cleared before switching off, so the next lighting
            // starts with one blade.
            if (obj->alt_mode || (obj->cursed && !rn2(4))) {
                obj->alt_mode = 0;
                lightsaber_deactivate(obj, true);
            } else {
                pline("%sの二つ目の刃を始動させた．", yname(obj));
                obj->alt_mode = 1;
            }
        } else if (is_lightsaber(obj)) {
            lightsaber_deactivate(obj, true);
        } else if (artifact_light(obj)) {
            pline("%sを吹き消すことができない．", yname(obj));
        } else {
            pline("%sを吹き消した．", yname(obj));
            end_burn(obj, true);
        }
        return;
    }
    // a magic lamp burns on its magic, not its oil: its own test follows
    if (!is_candle(obj) && obj->kind != MAGIC_LAMP && obj->age == 0) {
        if (obj->kind == BRASS_LANTERN || is_lightsaber(obj)) {
            Your("%sは電池が切れている．", xname(obj));
        } else if (obj->kind == TORCH) {
            Your("トーチは燃え尽きてしまってもう光らない．");
        } else {
            pline("この%sは油を切らしている．", xname(obj));
        }
        return;
    }
    // For a magic lamp, enchantment 0 means it is spent, whatever its age says.
    if (obj->kind == MAGIC_LAMP && obj->enchantment == 0) {
        pline("この%sは油を切らしている．", xname(obj));
        return;
    }
    // This applies to every kind that gets this far, not just lamps; the failed try leaves the
    // object unlit and its fuel untouched.
    if (obj->cursed && !rn2(2)) {
        pline("%sの炎は一瞬またたき，消えた．", xname(obj));
        return;
    }
    if (is_lamp(obj)) {
        check_unpaid(obj);
        pline("%sランプが灯った．", shk_your(whose, obj));
    } else if (obj->kind == TORCH) {
        check_unpaid(obj);
        pline("%s%s", xname(obj), hero_blind() ? "に火をつけた．" : "の炎が明るく燃え上がった！");
    } else if (is_lightsaber(obj)) {
        if (!hero_blind()) {
            discover_object(obj->kind, true, true);
        }
        You("%sを始動させた．", yname(obj));
        unweapon = false;
    } else { // candles
        if (obj->quantity > 1) {
            char question[OBJ_NAME_BUFSZ * 2];
            std::snprintf(question, sizeof question, "%sの全てに火をつけますか？", the(xname(obj)));
            // Answering no lights a single candle. With a stack of 5, splitobj takes 4 off as rest
            // and obj stays behind as the one to light; rest must leave the pack before it can be
            // handed back.
            if (yn_function(question, "yn", 'n') == 'n') {
                object *rest = splitobj(obj, obj->quantity - 1);
                freeinv(rest);
                // the two stacks stay apart while the rest comes back, the candle unchanged
                const kept_from_merging apart(obj);
                (void)hold_another_object(rest, "あなたは%sを落した！", doname(rest), nullptr);
            }
        }
        pline("%sは%s燃えあがった%s", Yname2(obj), hero_blind() ? "" : "明るく",
              hero_blind() ? "．" : "！");
        // The bill is made while the candle is still unlit. Magic candles are not charged for
        // here.
        if (obj->unpaid && costly_spot(u.x, u.y) && obj->kind != MAGIC_CANDLE) {
            verbalize("灯をつけたなら，買ってもらおう！");
            bill_dummy_object(obj);
        }
    }
    begin_burn(obj, false);
}

// Offers to attach candles to a carried Candelabrum and otherwise lights them through use_lamp.
// The caller's pointer is set to null when the whole stack goes into the holder, because the
// object is used up at the end.
void use_candle(object **candle) {
    object *obj = *candle;
    if (u_swallowed()) {
        You("腕を動かせるだけの余裕がない．");
        return;
    }
    if (u_underwater()) {
        pline("残念ながら，火と水はまざらない．");
        return;
    }
    object *holder = carrying(CANDELABRUM_OF_INVOCATION);
    // Artifact candles are never attached, and a full holder has no room, so these cases go
    // straight to lighting.
    if (obj->artifact || !holder || holder->enchantment >= CANDELABRUM_HOLDS) {
        use_lamp(obj);
        return;
    }
    char candles[OBJ_NAME_BUFSZ];
    std::snprintf(candles, sizeof candles, "%sを", the(xname(obj)));
    char full[OBJ_NAME_BUFSZ], simple[OBJ_NAME_BUFSZ];
    std::snprintf(full, sizeof full, "%s", the(xname(holder)));
    std::snprintf(simple, sizeof simple, "%s", the(simple_typename(holder->kind)));
    char question[OBJ_NAME_BUFSZ * 2];
    std::snprintf(question, sizeof question, "%s%sに取りつけますか？", candles,
                  safe_qbuf(candles, sizeof "に取りつけますか？", full, simple, "それ"));
    if (yn_function(question, "yn", 'n') == 'n') {
        if (!obj->lit) {
            You("%sに火をつけようとした．．．", the(xname(obj)));
        }
        use_lamp(obj);
        return;
    }
    const int held = holder->enchantment;
    // Only as many candles as fit are taken. With 5 held and a stack of 4, 2 are split off and
    // attached, and the caller's pointer keeps the other 2.
    if (held + obj->quantity > CANDELABRUM_HOLDS) {
        obj = splitobj(obj, CANDELABRUM_HOLDS - held);
    } else {
        *candle = nullptr;
    }
    You("%ld%sのろうそくを%s%sへ取りつけた．", static_cast<long>(obj->quantity), numeral(obj),
        held ? "さらに" : "", xname(holder));
    // All the candles in the holder share one age. Magic candles set it to 600 only in an empty
    // holder and otherwise leave it alone; ordinary ones pull it down to the lower value, so
    // adding candles of age 200 to a holder at 400 gives 200.
    if (obj->kind == MAGIC_CANDLE) {
        pline("%sろうそくはとても平凡に見える．", obj->lit ? "新しい" : "");
        if (!held) {
            holder->age = 600;
        }
    } else if (!held || obj->age < holder->age) {
        holder->age = obj->age;
    }
    holder->enchantment = static_cast<int8_t>(held + obj->quantity);
    // The attached candles take on the holder's state: they light up in a burning one and go out
    // in an unlit one.
    if (holder->lit && !obj->lit) {
        pline("新しいろうそくは魔法のごとく灯った！");
    } else if (!holder->lit && obj->lit) {
        pline("炎は消えた．");
    }
    if (obj->unpaid) {
        verbalize("%sたなら，買ってもらおう！", holder->lit ? "燃やし" : "使っ");
    }
    // Told only when this addition completed a partly filled holder; a stack of seven attached at
    // once skips it.
    if (obj->quantity < CANDELABRUM_HOLDS && holder->enchantment == CANDELABRUM_HOLDS) {
        char name[OBJ_NAME_BUFSZ];
        std::snprintf(name, sizeof name, "%s", The(xname(holder)));
        pline("%sにはすでに7本の%sろうそくが取りつけられている．", name,
              holder->lit ? "火のついた" : "");
    }
    // The light must be merged and the candles' own burning ended while obj still exists, so both
    // steps come before useupall.
    if (holder->lit) {
        obj_merge_light_sources(obj, holder);
    }
    if (obj->lit) {
        end_burn(obj, true);
    }
    useupall(obj);
}

void use_candelabrum(object *obj) {
    if (u_underwater()) {
        You("水中で火はおこせない．");
        return;
    }
    if (obj->lit) {
        You("ろうそくの炎を吹き消した．");
        end_burn(obj, true);
        return;
    }
    if (obj->enchantment <= 0) {
        pline("この%sにはろうそくがない．", xname(obj));
        return;
    }
    // The flame dies at once, before the age is halved below, so a failed try costs no fuel.
    if (u_swallowed() || obj->cursed) {
        if (!hero_blind()) {
            pline("ろうそくの炎は一瞬またたき，消えた．");
        }
        return;
    }
    // Fewer than seven candles still light; only the message differs.
    if (obj->enchantment < CANDELABRUM_HOLDS) {
        pline("%sにはたった%d%sのろうそくしかない．", xname(obj), obj->enchantment, numeral(obj));
        if (!hero_blind()) {
            char name[OBJ_NAME_BUFSZ];
            std::snprintf(name, sizeof name, "%s", xname(obj));
            pline("%sに火をつけた．%sはほのかに輝いた．", name, name);
        }
    } else {
        pline("%sのろうそくは%s燃えあがった%s", The(xname(obj)), hero_blind() ? "" : "明るく",
              hero_blind() ? "．" : "！");
    }
    // Away from the invocation position every lighting halves the remaining fuel, so 600 becomes
    // 300 and then 150. It is done before begin_burn so that the burn starts from the reduced age.
    if (!invocation_pos(u.x, u.y)) {
        pline("ろうそくはすごい速さで燃え尽きようとしている！");
        obj->age /= 2;
    } else {
        if (obj->enchantment == CANDELABRUM_HOLDS) {
            pline(hero_blind() ? "%sは奇妙な暖かさを放っている！" : "%sは奇妙な光を放っている！",
                  xname(obj));
        }
        // Set by lighting it at the right place, even with fewer than seven candles.
        obj->detail_known = 1;
    }
    begin_burn(obj, false);
}

// Lights or puts out a potion of oil or a stick of dynamite, one piece of a stack at a time.
void light_cocktail(object *obj) {
    const char *word = obj->kind == POT_OIL ? "油瓶" : "爆弾";
    if (u_swallowed()) {
        You("腕を動かせるだけの余裕がない．");
        return;
    }
    if (u_underwater()) {
        pline("水の中じゃ火が点かない！");
        return;
    }
    if (obj->lit) {
        You("%sの火を吹き消した．", word);
        end_burn(obj, true);
        // Taking it out and adding it again lets the pack sort it in afresh now that it is unlit.
        // It may merge into another stack, so obj is not used afterwards.
        freeinv(obj);
        (void)addinv(obj);
        return;
    }
    char whose[OBJ_NAME_BUFSZ];
    You("%s%sに火をつけた．%s", shk_your(whose, obj), word,
        hero_blind() ? "" : "それは暗い光をはなった．");
    if (obj->unpaid && costly_spot(u.x, u.y)) {
        if (obj->kind == STICK_OF_DYNAMITE) {
            verbalize("灯をつけたなら，買ってもらおう！");
        } else {
            check_unpaid(obj);
            verbalize("もちろん，燃やした分は値段に上乗せさせてもらうよ．");
        }
        bill_dummy_object(obj);
    }
    discover_object(obj->kind, true, true);
    if (obj->kind == STICK_OF_DYNAMITE) {
        obj->lit_by_hero = 1;
    }
    // Only one of the stack is lit. It starts burning before it goes back to the pack, so it
    // already differs from the unlit rest and stays apart from it.
    if (obj->quantity > 1) {
        object *one = splitobj(obj, 1);
        begin_burn(one, false);
        freeinv(one);
        (void)hold_another_object(one, "あなたは%sを落した！", doname(one), nullptr);
    } else {
        begin_burn(obj, false);
    }
}

// Puts out a burning candle or Candelabrum and returns true; any other object, an unlit one or an
// eternal candle is left as it is.
bool snuff_candle(object *obj) {
    const bool candle = is_candle(obj);
    if ((candle || obj->kind == CANDELABRUM_OF_INVOCATION) && obj->lit && !is_eternal_candle(obj)) {
        if (notices(obj)) {
            char whose[OBJ_NAME_BUFSZ];
            pline("%s%sろうそくの炎は消えた．", shk_your(whose, obj), candle ? "" : "燭台の");
        }
        end_burn(obj, true);
        return true;
    }
    return false;
}

// Extends snuff_candle to lamps, torches and oil. Lit lightsabers and dynamite match neither test
// and keep burning.
bool snuff_lit(object *obj) {
    if (!obj->lit || artifact_light(obj)) {
        return false;
    }
    if (is_lamp(obj) || obj->kind == TORCH || obj->kind == POT_OIL) {
        if (notices(obj)) {
            pline("%sの灯りは消えた！", Yname2(obj));
        }
        end_burn(obj, true);
        return true;
    }
    return snuff_candle(obj);
}

// Lights an object that meets fire, under use_lamp's fuel rules but without asking or splitting: a
// whole stack catches. Lightsabers and dynamite never do.
bool catch_lit(object *obj) {
    if (obj->lit || !(is_lamp(obj) || obj->kind == TORCH || is_candle(obj) ||
                      obj->kind == CANDELABRUM_OF_INVOCATION || obj->kind == POT_OIL)) {
        return false;
    }
    // For these two kinds enchantment 0 means a spent lamp or a holder without candles.
    if ((obj->kind == MAGIC_LAMP || obj->kind == CANDELABRUM_OF_INVOCATION) &&
        obj->enchantment == 0) {
        return false;
    }
    int x = 0, y = 0;
    // The position only has to exist; x and y are not used further.
    if ((obj->kind != MAGIC_LAMP && obj->age == 0) || !get_obj_location(obj, &x, &y, 0)) {
        return false;
    }
    // A cursed Candelabrum never catches and a cursed lamp does so half the time, while cursed
    // candles, torches and oil catch like any others.
    if (obj->kind == CANDELABRUM_OF_INVOCATION && obj->cursed) {
        return false;
    }
    if (is_lamp(obj) && obj->cursed && !rn2(2)) {
        return false;
    }
    if (notices(obj)) {
        pline("%sの灯りがついた！", Yname2(obj));
    }
    if (obj->kind == POT_OIL) {
        discover_object(obj->kind, true, true);
    }
    // Only goods in the hero's own pack are billed, and only while the hero stands on a shop's
    // costly spot.
    if (obj->unpaid && obj->place == OBJ_INVENT && costly_spot(u.x, u.y)) {
        check_unpaid(obj);
        verbalize("もちろん，その分は%sの値段に上乗せさてもらうよ．", Yname2(obj));
        bill_dummy_object(obj);
    }
    begin_burn(obj, false);
    return true;
}

// A lightsaber must be wielded before it is switched either way; if wielding fails, nothing
// changes.
void apply_lightsaber(object *obj) {
    if (obj != uwep && !wield_tool(obj, nullptr)) {
        return;
    }
    use_lamp(obj);
}

// Returns 1 once the torch is in hand, even if use_lamp then fails to light it, and 0 when the
// hero could not try.
int apply_torch(object *obj) {
    if (u_swallowed()) {
        You("腕を動かせるだけの余裕がない．");
        return 0;
    }
    if (u_underwater()) {
        pline("残念ながら，火と水はまざらない．");
        return 0;
    }
    object *torch = obj;
    object *rest = nullptr;
    if (obj->quantity > 1) {
        // From a stack of 3, torch becomes the single one split off and obj, now rest, keeps 2.
        torch = splitobj(obj, 1);
        rest = obj;
        freeinv(rest); // out of the pack while the one torch is wielded
    }
    // A torch in the second hand counts as wielded only while fighting with two weapons.
    const bool in_hand = torch == uwep || (u.two_weapon && torch == uswapwep);
    const bool ready = in_hand || wield_tool(torch, nullptr);
    if (ready) {
        use_lamp(torch);
    }
    // The rest comes back whether or not the wielding succeeded; otherwise it would be lost from
    // the pack.
    if (rest) {
        (void)hold_another_object(rest, "あなたは%sを落した！", doname(rest), nullptr);
    }
    return ready ? 1 : 0;
}
