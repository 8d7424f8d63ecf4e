// JSON text from outside: nesting deeper than any of the game's files is refused where it is
// parsed, before a copy or a write of the value recurses through every level.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/JsonText.h"

namespace {

std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(levels), open) + std::string(static_cast<std::size_t>(levels), close);
}

TEST(JsonTextTest, TheDepthCountsArraysAndObjectsButNoBracketInAString) {
    struct Case {
        std::string text;
        bool within3;
    };
    const Case cases[] = {
        {"", true},
        {"12", true},
        {Nested(3), true},
        {Nested(4), false},
        {R"({"a":{"b":[1]}})", true},
        {R"({"a":{"b":[[1]]}})", false},
        {R"([[1],[2],[3],[4],[5]])", true},  // side by side is not deeper
        {R"(["[[[[[[", "{{{{"])", true},
        {R"(["\"[[[[[["])", true},           // an escaped quote does not end the string
        {R"(["\\", [[[1]]]])", false},       // an escaped backslash does not escape the quote
        {"]]]]" + Nested(3), true},           // stray closers do not buy depth
        {"[[[[", false},                      // unclosed still counts
    };
    for (const Case& c : cases) EXPECT_EQ(engine::JsonNestsWithin(c.text, 3), c.within3) << c.text;
}

TEST(JsonTextTest, DeepTextIsRefusedAsNotJsonOrWithAnException) {
    const std::string atLimit = Nested(engine::JsonDepthLimit, '[', ']');
    const std::string deep = "{\"a\":" + Nested(100000) + "}";
    EXPECT_FALSE(engine::ParseJson(atLimit).is_discarded());
    EXPECT_TRUE(engine::ParseJson(deep).is_discarded());
    EXPECT_TRUE(engine::ParseJson<nlohmann::ordered_json>(deep).is_discarded());
    EXPECT_THROW(engine::ParseJson(deep, true), std::runtime_error);
    // What is shallow but not JSON stays the parser's to judge.
    EXPECT_TRUE(engine::ParseJson("[1,").is_discarded());
    EXPECT_THROW(engine::ParseJson("[1,", true), nlohmann::json::parse_error);
}

}  // namespace
