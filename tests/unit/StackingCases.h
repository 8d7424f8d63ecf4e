#pragma once
// One table of two overlapping world objects, A made before B, and which of them is on top. The
// renderer must draw that one last and a press must reach that one: the drawing order test and
// the pointer routing test both read this table, so the two orders cannot drift apart.
#include <ostream>
#include <string>
#include <vector>

namespace stacking {

struct Case {
    const char* why;
    std::string layerA;
    int orderA;
    float zA;
    std::string layerB;
    int orderB;
    float zB;
    char top;  // 'A' or 'B'
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }
};

inline const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"upper sorting layer wins over a higher order", "Layer1", 0, 0, "Default", 99, 0, 'A'},
        {"higher order wins within a layer", "Default", 5, 0, "Default", 4, 0, 'A'},
        {"higher order wins even when farther", "Default", 1, 9, "Default", 0, -9, 'A'},
        {"higher order of the later one wins even when farther", "Default", 0, -5, "Default", 1, 5, 'B'},
        {"same order: the nearer (smaller z) is on top", "Default", 0, -1, "Default", 0, 1, 'A'},
        {"same order: the later one on top when nearer", "Default", 0, 1, "Default", 0, -1, 'B'},
        {"a full tie puts the later one on top", "Default", 3, 0, "Default", 3, 0, 'B'},
        {"an unknown layer counts as Default", "Nope", 0, 0, "Layer1", 0, 0, 'B'},
    };
    return cases;
}

}  // namespace stacking
