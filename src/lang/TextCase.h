#pragma once
// Upper and lower case of UTF-8 text for the scripts the game ships in: ASCII, the Latin-1
// supplement, Latin Extended-A (Polish, Turkish, Czech ...), Greek and Cyrillic. One code point
// maps to one code point (so "ß" stays "ß"); dotted and dotless i follow the general mapping
// (I↔i, İ→i, ı→I). Bytes that are not valid UTF-8 pass through unchanged.
#include <string>
#include <string_view>

namespace klondike {

std::string ToUpperUtf8(std::string_view text);
std::string ToLowerUtf8(std::string_view text);

// The mappings of single code points; a code point without a case partner maps to itself.
char32_t ToUpperCodePoint(char32_t c);
char32_t ToLowerCodePoint(char32_t c);

}  // namespace klondike
