#pragma once
// What tells the four card styles apart: paper, inks, lettering and the court palette.
#include "Canvas.h"
#include "Fonts.h"
#include "Suits.h"

#include <array>
#include <string>

namespace artgen {

enum class CardsStyle { European = 0, Slavic = 1, Eastern = 2, NoFaces = 3 };

constexpr std::array<CardsStyle, 4> kAllStyles = {CardsStyle::European, CardsStyle::Slavic, CardsStyle::Eastern,
                                                  CardsStyle::NoFaces};

// Card geometry in pixels. The game shows faces at 360 pixels per world unit: 0.8 x 1.2222 units.
constexpr int kCardW = 288;
// The corner index column ends here; the court frame keeps a clear gap to it, so that the widest
// rank letter (the Queen's) never touches the frame in any style.
constexpr double kIndexColumnRight = 62;
constexpr double kIndexToFrameGap = 6;
constexpr int kCardH = 440;
constexpr double kCornerRadius = 20;

enum class Rank { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

inline Suit SuitOf(int index) { return static_cast<Suit>(index / 13); }
inline Rank RankOf(int index) { return static_cast<Rank>(index % 13); }
inline bool IsCourt(Rank r) { return r == Rank::Jack || r == Rank::Queen || r == Rank::King; }

struct StyleLook {
    const char* name;
    Rgb paper;
    Rgb paperEdge;
    Rgb red;
    Rgb black;
    Font rankFont;
    std::array<const char*, 3> courtLetters;  // Jack, Queen, King
    const char* aceLetter;
    Rgb frameLine;                            // around the court picture
    Rgb frameFill;                            // behind the court figure
    Rgb gold;                                 // trims, crowns
    std::array<Rgb, 4> robes;                 // per suit: the main garment colour
    std::array<Rgb, 4> trims;                 // per suit: the second garment colour
    bool innerBorder;                         // a thin ornamental line inside the card edge
};

const StyleLook& Look(CardsStyle style);
Rgb InkOf(const StyleLook& look, Suit suit);
std::string RankText(const StyleLook& look, Rank rank);

}  // namespace artgen
