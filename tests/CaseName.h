#pragma once
// Test names from a case's own description: its PrintTo text (or the value itself) in camel case
// with every other character dropped, so that ctest lists "TimedWithTheTimer", not "/1".
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testcase {

inline std::string CamelWords(const std::string& text) {
    std::string name;
    bool upper = true;
    for (unsigned char c : text) {
        if (!std::isalnum(c)) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        upper = false;
    }
    return name.empty() ? "Case" : name;
}

struct ReadableName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return CamelWords(::testing::PrintToString(info.param));
    }
};

}  // namespace testcase
