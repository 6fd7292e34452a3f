// The fortune-teller and her card games.
#pragma once

#include <cstdint>

struct monster;

constexpr int GYPSY_PACK_SIZE = 72; // 52 suit cards, then the 20 trumps

// The fortune-teller's part of her monster record, on file as its 80 bytes.
struct gypsy_extension {
    int32_t credit;               // the hero's deposit with her, in gold pieces
    int32_t cards_left;           // cards still in her pack (0-72)
    int8_t pack[GYPSY_PACK_SIZE]; // the cards in the pack: entries 0 .. cards_left - 1
};
static_assert(sizeof(gypsy_extension) == 80);

// The fortune-teller record of a monster (null for a monster that is none).
gypsy_extension *egyp(monster *gypsy);
// A record read from a file holds values a fortune-teller could have come by.
bool gypsy_extension_ok(const uint8_t *bytes);

// Readies a fortune-teller (peaceful, awake, her counters cleared).
void gypsy_init(monster *gypsy);
// The hero deals with a fortune-teller: nonzero when time passed.
int gypsy_chat(monster *gypsy);
// Takes amount from her credit, the rest from the hero's gold.
void gypsy_charge(monster *gypsy, long amount);
// She offers a paid service: true when the hero took it and paid.
bool gypsy_offer(monster *gypsy, long amount, const char *what);
// The stake the hero bets, at least minimum; 0 for none.
long gypsy_bet(monster *gypsy, long minimum);
void card_shuffle(monster *gypsy);
// The top card of her pack, or -1 when it is empty.
int card_draw(monster *gypsy);
// The card's name into buf (which holds at least 64 bytes); nothing when buf is null.
void card_name(int card, char *buf);
// Ninety-nine: may the card be played on the total, the total after it, and how much she likes
// to play it.
bool nn_playable(int card, int total);
int nn_play(int card, int total);
int nn_pref(int card);
