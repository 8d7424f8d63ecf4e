#pragma once
// JSON text that came from outside. nlohmann's parser keeps its own stack, but copying,
// comparing and writing a value recurse once per level: a small file nested a hundred thousand
// levels deep is read without trouble and then overflows the stack wherever it is first copied.
// No file the game reads nests more than a few levels, so deeper text is refused where it is
// parsed.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int JsonDepthLimit = 64;

// Whether no array or object in `text` lies more than `limit` levels deep (brackets in strings
// do not count). Says nothing else about the text: the parser judges the rest.
bool JsonNestsWithin(std::string_view text, int limit = JsonDepthLimit);

// nlohmann's parse of either kind of value (plain or ordered), refusing text nested deeper than
// JsonDepthLimit: with exceptions allowed it throws std::runtime_error for that, otherwise the
// value is discarded, as for text that is not JSON.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, bool allowExceptions = false) {
    if (!JsonNestsWithin(text)) {
        if (allowExceptions) throw std::runtime_error("nested deeper than " + std::to_string(JsonDepthLimit) + " levels");
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text, nullptr, allowExceptions);
}

}  // namespace engine
