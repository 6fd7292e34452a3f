// Kanji codes: console code, output conversion, boundaries, line breaks, worn characters, words.
#pragma once

#include <cstddef>
#include <cstdint>

// Console codes.
enum { KCODE_EUC = 0, KCODE_SJIS = 1, KCODE_JIS = 2 };

// The state of one output stream: a first byte may be waiting for its second.
struct kanji_pending {
    int pending; // 0 none, 1 a first byte is waiting
    int byte1;   // the waiting first byte (0-255)
};

// ---- globals ---------------------------------------------------------------------------------

extern int output_kcode; // code the console is written in (initially Shift-JIS)
extern int input_kcode;  // code typed text arrives in (initially Shift-JIS)
extern int kmode;        // 1 while a JIS console is in two-byte mode

// Look-alike tables by linear number (first & 0x7F) * 94 + (second & 0x7F); an entry holds two
// two-byte replacements, the second two blanks when there is only one.
enum {
    RO0_FIRST = 3135,
    RO0_LAST = 3824,
    RO1_FIRST = 4545,
    RO1_LAST = 7509,
    RO2_FIRST = 7553,
    RO2_LAST = 10942
};
extern const unsigned char ro0[RO0_LAST - RO0_FIRST + 1][4];
extern const unsigned char ro1[RO1_LAST - RO1_FIRST + 1][4];
extern const unsigned char ro2[RO2_LAST - RO2_FIRST + 1][4];

// ---- code selection and conversion -----------------------------------------------------------

int setkcode(int letter);
const unsigned char *e2sj(const unsigned char *pair);
const unsigned char *sj2e(const unsigned char *pair);
char *str2ic(const char *text); // typed text to internal code (static 1024-byte result)
char *ic2str(const char *text); // internal text to console code (static 1024-byte result)
// Text from outside (arguments, environment, configuration files) is UTF-8: its form in the
// console's input code, as the same text typed would be (static 1024-byte result); *whole is
// false when some character has no form there and became '?'.
const char *outside2console(const char *utf8, bool *whole);
// The same text in the internal code as a refusal tells it back: each character the console's
// code has no form for is spelt by its code point (static 1024-byte result).
const char *outside_told(const char *utf8);
// A byte that is a whole character of Shift-JIS alone: its one-byte katakana, which the
// internal code holds as the single-shift pair 8Eh and the same byte.
bool sjis_kana(unsigned char b);

// ---- character output ------------------------------------------------------------------------

typedef void (*kanji_reset_fn)();
typedef void (*kanji_put1_fn)(int c);
typedef void (*kanji_put2_fn)(int c1, int c2);

// Returns 0 byte held, 1 one-byte character written, 2 pair written, -1 reset done. A null
// pending record or writer takes the default.
int jbuffer(unsigned int c, kanji_pending *pending = nullptr, kanji_reset_fn reset = nullptr,
            kanji_put1_fn put1 = nullptr, kanji_put2_fn put2 = nullptr);
int cbuffer(unsigned int c, kanji_pending *pending = nullptr, kanji_reset_fn reset = nullptr,
            kanji_put1_fn put1 = nullptr, kanji_put2_fn put2 = nullptr);
int jputchar(int c);
int cputchar(int c);
void jputs(const char *text);

void tty_jputc(int c);
void tty_cputc(int c);
void tty_jputc2(int c1, int c2);
void tty_cputc2(int c1, int c2);
void tty_reset();

// Forgets every stream's waiting byte and the JIS mode (start of a run, and tests).
void jlib_reset_streams();
// Where the JIS shift sequences go: the console output stream unless a test catches them.
void set_kanji_escape_sink(void (*sink)(const char *bytes, int n));

// ---- character boundaries --------------------------------------------------------------------

int is_kanji(unsigned int c);
int is_kanji1(const char *text, int n);
int is_kanji2(const char *text, int n);
int isspace_8(int c);
// Cuts text to at most `limit` bytes, between characters: a two-byte character that does not
// fit whole is dropped, and so is a first byte left alone at the end.
void jcut(char *text, size_t limit = static_cast<size_t>(-1));
// Length of the longest head of text, at most n bytes, that ends on a character boundary (a
// lone first byte at the end is never kept).
size_t char_fit(const char *text, size_t n);
// Appends text to the string in dst, a buffer of `size` bytes, as much of it as fits whole
// characters; a null text adds nothing.
void append_text(char *dst, size_t size, const char *text);
// Copies text into dst, a buffer of `size` bytes, cut between characters.
void copy_text(char *dst, size_t size, const char *text);
// Formats into dst, a buffer of `size` bytes, as snprintf does, but a text longer than the buffer
// is cut between characters, never inside one.
void format_text(char *dst, size_t size, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
bool ends_with(const char *text, const char *tail);

// ---- line breaking ---------------------------------------------------------------------------

// `first` and `rest` must each hold at least strlen(text) + 1 bytes.
void split_japanese(const char *text, char *first, char *rest, int width);
// The same cut of a text of lines that must never break a word the game built as one (the
// score list): the last place within `width` bytes, and past the first `keep`, that falls
// between no two letters of one word (kanji, katakana, letters and digits run together), inside
// no name of the translation table, after no opening bracket and before no closing mark, a
// blank within the last 20 bytes first. Where there is none, split_japanese's cut.
void split_keeping_words(const char *text, char *first, char *rest, int width, int keep);

// ---- worn characters -------------------------------------------------------------------------

int jrubout(char *text, int n, int ignored, int which);
void jrndm_replace(char *pair);
// The look-alike entry of a two-byte character (the "？" entry outside the tables).
const unsigned char *rubout_lookup(const unsigned char *pair);

// ---- word tables -----------------------------------------------------------------------------

// The verbs for putting a worn item on and taking it off, with the particle between item and
// verb, and the counter word after a quantity, by the object's kind, class and quantity. The
// forms that take the object itself, jonmsg(obj), joffmsg(obj) and numeral(obj), read just
// these three fields and come with the object record.
const char *jonmsg_of(int otyp, int oclass, const char **particle);
const char *joffmsg_of(int otyp, int oclass, const char **particle);
const char *numeral_of(int otyp, int oclass, long quan);

struct object;
const char *jonmsg(object *obj, const char **particle_out);
const char *joffmsg(object *obj, const char **particle_out);
const char *numeral(object *obj);
