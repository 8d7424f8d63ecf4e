/*
 * Holds one constant table for each card style and the small lookups that read them. Look turns
 * the enum into a reference to a table, and InkOf and RankText take that table to choose an ink or
 * a rank's lettering. The tables are filled by position, so their values must follow the field
 * order of StyleLook.
 */
#include "Style.h"

namespace artgen {

namespace {

// The name is also part of the paths Sheet.cpp looks up, such as cards/European/00, so it must
// agree with the catalogue.
const StyleLook kEuropean{
    "European",
    {1.00, 1.00, 0.99}, {0.72, 0.72, 0.74},
    {0.80, 0.05, 0.12}, {0.07, 0.07, 0.09},
    Font::SansBold,
    {"J", "Q", "K"}, "A",
    {0.10, 0.18, 0.45}, {0.99, 0.97, 0.90}, {0.93, 0.72, 0.16},
    {Rgb{0.78, 0.10, 0.14}, Rgb{0.16, 0.28, 0.66}, Rgb{0.80, 0.10, 0.16}, Rgb{0.13, 0.22, 0.55}},
    {Rgb{0.16, 0.28, 0.66}, Rgb{0.93, 0.72, 0.16}, Rgb{0.93, 0.72, 0.16}, Rgb{0.80, 0.10, 0.16}},
    false,
};

// The letters are Cyrillic code points even where they look Latin, so the rank font needs those
// glyphs.
const StyleLook kSlavic{
    "Slavic",
    {0.995, 0.985, 0.955}, {0.70, 0.66, 0.58},
    {0.76, 0.07, 0.10}, {0.06, 0.07, 0.08},
    Font::SerifBold,
    {"\u0412", "\u0414", "\u041A"},  // В (Валет), Д (Дама), К (Король)
    "\u0422",                          // Т (Туз): the ace as Slavic decks mark it
    {0.55, 0.12, 0.10}, {0.99, 0.95, 0.84}, {0.88, 0.66, 0.18},
    {Rgb{0.70, 0.08, 0.10}, Rgb{0.06, 0.40, 0.30}, Rgb{0.18, 0.30, 0.58}, Rgb{0.45, 0.10, 0.32}},
    {Rgb{0.06, 0.40, 0.30}, Rgb{0.88, 0.66, 0.18}, Rgb{0.70, 0.08, 0.10}, Rgb{0.88, 0.66, 0.18}},
    false,
};

const StyleLook kEastern{
    "Eastern",
    {0.985, 0.965, 0.915}, {0.62, 0.50, 0.36},
    {0.84, 0.20, 0.09}, {0.09, 0.10, 0.16},
    Font::SerifCondensedBold,
    {"J", "Q", "K"}, "A",
    {0.08, 0.40, 0.42}, {0.98, 0.93, 0.82}, {0.86, 0.62, 0.20},
    {Rgb{0.84, 0.20, 0.09}, Rgb{0.06, 0.45, 0.46}, Rgb{0.20, 0.18, 0.42}, Rgb{0.62, 0.12, 0.20}},
    {Rgb{0.06, 0.45, 0.46}, Rgb{0.86, 0.62, 0.20}, Rgb{0.84, 0.20, 0.09}, Rgb{0.86, 0.62, 0.20}},
    true,
};

// The robes and trims are plain default colours, and WriteSheet leaves out the court symbols for
// this style.
const StyleLook kNoFaces{
    "NoFaces",
    {1.00, 1.00, 1.00}, {0.72, 0.72, 0.74},
    {0.82, 0.06, 0.12}, {0.07, 0.07, 0.09},
    Font::SansBold,
    {"J", "Q", "K"}, "A",
    {0.6, 0.6, 0.6}, {1, 1, 1}, {0.9, 0.7, 0.2},
    {Rgb{}, Rgb{}, Rgb{}, Rgb{}},
    {Rgb{}, Rgb{}, Rgb{}, Rgb{}},
    false,
};

}  // namespace

const StyleLook& Look(CardsStyle style) {
    switch (style) {
        case CardsStyle::European: return kEuropean;
        case CardsStyle::Slavic: return kSlavic;
        case CardsStyle::Eastern: return kEastern;
        case CardsStyle::NoFaces: return kNoFaces;
    }
    // Reached only by a value outside the enum, such as a cast integer. The tables live as long as
    // the program, so callers may keep the reference.
    return kEuropean;
}

Rgb InkOf(const StyleLook& look, Suit suit) { return IsRed(suit) ? look.red : look.black; }

std::string RankText(const StyleLook& look, Rank rank) {
    switch (rank) {
        case Rank::Jack: return look.courtLetters[0];
        case Rank::Queen: return look.courtLetters[1];
        case Rank::King: return look.courtLetters[2];
        case Rank::Ace: return look.aceLetter;
        // Two has the value 0, so adding 2 gives the printed number: Ten is 8 and becomes "10".
        // This depends on the order of Rank.
        default: return std::to_string(static_cast<int>(rank) + 2);
    }
}

}  // namespace artgen
