#pragma once
// Shared pieces of the court figure drawing, split by what they draw: garments, head, headgear
// and the things the figures hold. Coordinates are the figure's 100-unit grid (see Figure.h).
#include "Figure.h"

namespace artgen::figure {

struct Fig {
    cairo_t* cr;
    CardsStyle style;
    Rank rank;
    Suit suit;
    const StyleLook& look;
    Rgb robe, trim, hair, skin, outline;
    double bottom;  // the waist, in grid units
};

inline const Rgb kOutline{0.10, 0.08, 0.08};
inline const Rgb kWhite{0.99, 0.98, 0.95};

// Fills the current path, then outlines it unless outlineWidth is 0.
void Fill(const Fig& f, const Rgb& c, double outlineWidth = 1.0);
void Dot(const Fig& f, double x, double y, double r, const Rgb& c);
void Jewel(const Fig& f, double x, double y, double r, const Rgb& c);

// Garments.cpp
void RobePath(const Fig& f);
void RobePattern(const Fig& f);
void Placket(const Fig& f);
void Collar(const Fig& f);
void SuitBadge(const Fig& f);

// Head.cpp
void BackHair(const Fig& f);
void Face(const Fig& f);
void FrontHair(const Fig& f);

// Headgear.cpp
void EuropeanHeadgear(const Fig& f);
void SlavicHeadgear(const Fig& f);
void EasternHeadgear(const Fig& f);

// Regalia.cpp
void HeldItem(const Fig& f);
void Hands(const Fig& f);

}  // namespace artgen::figure
