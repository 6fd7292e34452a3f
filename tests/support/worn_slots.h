// The hero's worn-item slots, the worn masks of what they hold and the properties they give kept
// in step, as every way of putting an item on, taking it off, wielding, losing or restoring it
// must leave them.
#pragma once

#include <gtest/gtest.h>

#include "core/hero.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/wield.h"
#include "magic/worn.h"

namespace test_support {

// Each slot's object carries the slot's bit, is in the pack (but for the ball, the chain and the
// saddle) and, where the slot confers, gives its kind's property with the slot's bit; each pack
// object carries only the bits of slots that hold it; no property keeps the bit of an empty slot.
inline testing::AssertionResult slots_in_step() {
    for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
        const object *o = *wp->w_obj;
        if (!o) {
            continue;
        }
        const uint32_t bit = wp->w_mask;
        if (!(static_cast<uint32_t>(o->worn_mask) & bit)) {
            return testing::AssertionFailure()
                   << "slot " << std::hex << bit << " holds kind " << std::dec << o->kind
                   << " whose worn mask " << std::hex << o->worn_mask << " lacks its bit";
        }
        if (!(bit & (WORN_BALL | WORN_CHAIN | WORN_SADDLE)) && o->place != OBJ_INVENT) {
            return testing::AssertionFailure() << "slot " << std::hex << bit << " holds kind "
                                               << std::dec << o->kind << " out of the pack";
        }
        const bool confers =
            !(bit & (WORN_ALTERNATE_WEAPON | WORN_QUIVER | WORN_BALL | WORN_CHAIN | WORN_SADDLE)) &&
            (bit != WORN_WEAPON || is_weapon_like(o));
        const int p = objects[o->kind].property;
        if (confers && p > 0 && p < NUM_PROPS && !(u.props[p].extrinsic & bit)) {
            return testing::AssertionFailure()
                   << "slot " << std::hex << bit << " holds kind " << std::dec << o->kind
                   << " but property " << p << " lacks its bit";
        }
    }
    for (const object *o = invent; o; o = o->next) {
        if (o == uskin) {
            continue; // scales merged into the skin hold the body armour's bit, not its slot
        }
        for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
            if ((static_cast<uint32_t>(o->worn_mask) & wp->w_mask) && *wp->w_obj != o) {
                return testing::AssertionFailure()
                       << "kind " << o->kind << " carries the bit " << std::hex << wp->w_mask
                       << " of a slot that does not hold it";
            }
        }
    }
    for (int p = 1; p < NUM_PROPS; p++) {
        if (p == prop::wounded_legs) {
            continue; // its word keeps the sides of the legs
        }
        for (const worn_slot *wp = worn_slots; wp->w_mask; wp++) {
            const bool skin = wp->w_mask == WORN_BODY_ARMOR && uskin;
            if ((u.props[p].extrinsic & wp->w_mask) && !*wp->w_obj && !skin) {
                return testing::AssertionFailure() << "property " << p << " keeps the bit "
                                                   << std::hex << wp->w_mask << " of an empty slot";
            }
        }
    }
    return testing::AssertionSuccess();
}

} // namespace test_support
