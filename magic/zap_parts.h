// What the zapping files share among themselves and nobody else: the hero as a zap sees him, and
// the small steps every kind of zap takes.
#pragma once

#include <cstdint>

struct monster;
struct species;

namespace zap_parts {

const species *uform_now();
bool on_special_level(const char *proto);
bool hero_nonliving_or_demon();
// A knight carrying his quest artifact.
bool quest_artifact_knight();
// The kind is identified (as a beam or a zap at oneself reveals it).
void make_known(int kind);
// The kind is identified by zapping it, and the hero learns from it.
void learn_kind(int kind);
// Lightning dazzles the hero.
void flash_blinds_hero(long duration);
// Acid on the hero may eat the wielded weapons (each by its own draw) and then the armour.
void acid_reaches_hero_gear();

} // namespace zap_parts
