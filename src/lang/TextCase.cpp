/*
 * Changes the case of UTF-8 text one code point at a time. MapText walks the bytes, Decode reads a
 * code point, one of the two mapping functions replaces it and Append writes it back as UTF-8. The
 * mappings combine fixed distances, alternating blocks and a small pair table, and return the
 * input when nothing matches. No state is kept between calls.
 */
#include "lang/TextCase.h"

namespace klondike {
namespace {

constexpr bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// In these blocks capitals and small letters alternate; `upperIsEven` says which comes first.
bool AlternatingBlock(char32_t c, bool& upperIsEven) {
    struct Block {
        char32_t first, last;
        bool upperIsEven;
    };
    // Each range starts with a capital and ends with a small letter, so a step of one to the
    // partner never leaves it. Code points whose partner is not a neighbour, such as 0x0130,
    // 0x0131 and 0x0178, lie in the gaps and are handled by the mappings themselves.
    static constexpr Block Blocks[] = {
        {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
        {0x014A, 0x0177, true},  {0x0179, 0x017E, false}, {0x03D8, 0x03EF, true},
        {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
        {0x04D0, 0x052F, true},
    };
    for (const auto& b : Blocks)
        if (In(c, b.first, b.last)) {
            upperIsEven = b.upperIsEven;
            return true;
        }
    return false;
}

// Greek capitals with tonos or dialytika whose small letters are not at a fixed distance.
struct Pair {
    char32_t upper, lower;
};
constexpr Pair GreekPairs[] = {
    {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE},
};

// The lead byte holds the top bits and each further byte six more: 0xE9 becomes 0xC0 | 3 and 0x80
// | 0x29, the bytes C3 A9.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the code point at `i`, returning its byte length, or 0 when the bytes there are not a
// well-formed sequence (overlong forms, surrogates and stray continuation bytes included).
std::size_t Decode(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length;
    char32_t minimum;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, c = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // The minimum refuses a sequence longer than its value needs: C1 81 yields 0x41, below 0x80,
    // and counts as malformed.
    if (c < minimum || c > 0x10FFFF || In(c, 0xD800, 0xDFFF)) return 0;
    return length;
}

template <class Map>
std::string MapText(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = Decode(text, i, c);
        if (length == 0) {
            // Copies one bad byte and tries again at the next, so a valid character after it is
            // still mapped.
            out += text[i++];
            continue;
        }
        Append(out, map(c));
        i += length;
    }
    return out;
}

}  // namespace

char32_t ToUpperCodePoint(char32_t c) {
    if (In(c, 'a', 'z')) return c - 0x20;
    if (c < 0x80) return c;
    if (In(c, 0x00E0, 0x00FE) && c != 0x00F7) return c - 0x20;  // à..þ without ÷
    if (c == 0x00FF) return 0x0178;                             // ÿ → Ÿ
    if (c == 0x0131) return 'I';                                 // dotless ı
    bool upperIsEven = true;
    if (AlternatingBlock(c, upperIsEven)) {
        // Case follows from parity: 0x0105 is odd in a block with even capitals, so it is small
        // and gives 0x0104; 0x013A is even in a block with odd capitals and gives 0x0139.
        const bool isUpper = ((c % 2) == 0) == upperIsEven;
        return isUpper ? c : c - 1;
    }
    // Greek
    if (In(c, 0x03B1, 0x03C9)) return c == 0x03C2 ? 0x03A3 : c - 0x20;  // final ς → Σ
    if (c == 0x03CA || c == 0x03CB) return c - 0x20;                     // ϊ ϋ
    for (const auto& p : GreekPairs)
        if (p.lower == c) return p.upper;
    // Cyrillic
    if (In(c, 0x0430, 0x044F)) return c - 0x20;
    if (In(c, 0x0450, 0x045F)) return c - 0x50;
    if (c == 0x04CF) return 0x04C0;
    return c;
}

char32_t ToLowerCodePoint(char32_t c) {
    if (In(c, 'A', 'Z')) return c + 0x20;
    if (c < 0x80) return c;
    if (In(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20;  // À..Þ without ×
    if (c == 0x0178) return 0x00FF;
    if (c == 0x0130) return 'i';  // dotted İ
    bool upperIsEven = true;
    if (AlternatingBlock(c, upperIsEven)) {
        const bool isUpper = ((c % 2) == 0) == upperIsEven;
        return isUpper ? c + 1 : c;
    }
    // 0x03A2 is unassigned and would land on the final sigma 0x03C2. Capital sigma becomes 0x03C3,
    // so a final sigma does not survive upper and then lower case.
    if (In(c, 0x0391, 0x03A9) && c != 0x03A2) return c + 0x20;
    if (c == 0x03AA || c == 0x03AB) return c + 0x20;
    for (const auto& p : GreekPairs)
        if (p.upper == c) return p.lower;
    if (In(c, 0x0410, 0x042F)) return c + 0x20;
    if (In(c, 0x0400, 0x040F)) return c + 0x50;
    if (c == 0x04C0) return 0x04CF;
    return c;
}

std::string ToUpperUtf8(std::string_view text) { return MapText(text, ToUpperCodePoint); }
std::string ToLowerUtf8(std::string_view text) { return MapText(text, ToLowerCodePoint); }

}  // namespace klondike
