#pragma once
// The identity of a card follows from its index 0..51: index / 13 is the suit, index mod 13 the
// value, with the Ace last (so index 0 is the Two of diamonds and 51 the Ace of spades).
namespace klondike {

enum class Suit { Diamonds = 0, Hearts = 1, Clubs = 2, Spades = 3 };
enum class CardColor { Red = 0, Black = 1 };
enum class ValueName { Two = 0, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

constexpr int CardsPerSuit = 13;
constexpr int CardCount = 52;

constexpr Suit SuitOf(int index) { return static_cast<Suit>(index / CardsPerSuit); }
constexpr ValueName ValueOf(int index) { return static_cast<ValueName>(index % CardsPerSuit); }
constexpr CardColor ColorOf(int index) { return index >= 2 * CardsPerSuit ? CardColor::Black : CardColor::Red; }

const char* ValueNameText(ValueName v);  // "Two" … "Ace"
const char* SuitNameLower(Suit s);       // "diamonds" … "spades"

}  // namespace klondike
