/*
 * Turns a card's value and suit into English words, using the enum's number as an unchecked array
 * index.
 */
#include "types/CardTypes.h"

namespace klondike {

const char* ValueNameText(ValueName v) {
    static const char* const names[] = {"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                        "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    // Ace is 12, the last entry.
    return names[static_cast<int>(v)];
}

const char* SuitNameLower(Suit s) {
    static const char* const names[] = {"diamonds", "hearts", "clubs", "spades"};
    return names[static_cast<int>(s)];
}

}  // namespace klondike
