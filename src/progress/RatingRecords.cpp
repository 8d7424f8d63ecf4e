#include "progress/RatingRecords.h"

#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/files/JsonInt.h"
#include "platform/files/JsonText.h"
#include "progress/FloatText.h"

namespace klondike {
namespace {
using nlohmann::json;

// Half a step above the largest float, where rounding starts to give infinity.
constexpr double LargestRoundingToAFloat = static_cast<double>(FLT_MAX) + 0x1p103;

// One member of a record: its name, where it lives, and the values that make sense for it. A
// remote value that fits the type but not the game (a rating near the int's limit, a chance
// over 100 %) would overflow or misbehave later, far from here.
template <class Record>
struct Member {
    const char* name;
    int Record::*integer = nullptr;
    float Record::*real = nullptr;
    double low = 0;
    double high = 0;
};

// Members in their declared order and floats in their shortest form ("1.3", "100"), the text
// the remote configuration is given as its defaults.
template <class Record>
std::string ToJson(const Record& record, std::initializer_list<Member<Record>> members) {
    std::string out = "{";
    for (const auto& m : members) {
        if (out.size() > 1) out += ",";
        out += std::string("\"") + m.name + "\":";
        out += m.integer ? std::to_string(record.*m.integer) : FloatText(record.*m.real);
    }
    return out + "}";
}

template <class Record>
std::optional<Record> FromJson(const std::string& text, std::string& why, std::initializer_list<Member<Record>> members) {
    const json in = engine::ParseJson<json>(text);
    if (in.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!in.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Record record;
    for (const auto& m : members) {
        const auto it = in.find(m.name);
        if (it == in.end()) continue;
        const bool fits = m.integer ? it->is_number_integer() : it->is_number();
        if (!fits) {
            why = std::string("member ") + m.name + " is not a number of its kind";
            return std::nullopt;
        }
        // A number the member cannot hold is refused, not wrapped or turned into infinity. A float
        // takes every number that rounds to a finite float: the shortest text of the largest one,
        // "3.4028235e+38", lies just above FLT_MAX and must read back.
        const bool inRange = m.integer ? engine::JsonInt(*it).has_value()
                                       : std::abs(it->template get<double>()) < LargestRoundingToAFloat;
        if (!inRange || it->template get<double>() < m.low || it->template get<double>() > m.high) {
            why = std::string("member ") + m.name + " is out of range";
            return std::nullopt;
        }
        if (m.integer)
            record.*m.integer = it->template get<int>();
        else
            record.*m.real = static_cast<float>(it->template get<double>());
    }
    return record;
}

using IR = Member<IRData>;
constexpr double MaxRating = 1'000'000, MaxRatingChange = 10'000, MaxCount = 1'000'000;
const std::initializer_list<IR> IRMembers = {
    {"Default", &IRData::Default, nullptr, 0, MaxRating},
    {"Min", &IRData::Min, nullptr, 0, MaxRating},
    {"Max", &IRData::Max, nullptr, 0, MaxRating},
    {"WinGame", &IRData::WinGame, nullptr, -MaxRatingChange, MaxRatingChange},
    {"LoseGame", &IRData::LoseGame, nullptr, -MaxRatingChange, MaxRatingChange},
    {"UndoMove", &IRData::UndoMove, nullptr, -MaxRatingChange, MaxRatingChange},
    {"TakeHint", &IRData::TakeHint, nullptr, -MaxRatingChange, MaxRatingChange}};

using MST = Member<MSTData>;
// Coefficients and the draw's width on the difficulty scale of 0 to 10.
constexpr double MaxCoefficient = 100;
const std::initializer_list<MST> MSTMembers = {
    {"Stage1", nullptr, &MSTData::Stage1, 0, MaxCoefficient}, {"Stage2", nullptr, &MSTData::Stage2, 0, MaxCoefficient},
    {"Stage3", nullptr, &MSTData::Stage3, 0, MaxCoefficient}, {"Stage4", nullptr, &MSTData::Stage4, 0, MaxCoefficient},
    {"Stage5", nullptr, &MSTData::Stage5, 0, MaxCoefficient}, {"range", nullptr, &MSTData::range, 0, MaxCoefficient}};

using Rate = Member<RateGameDialogData>;
const std::initializer_list<Rate> RateMembers = {
    {"ShowChancePercentage", nullptr, &RateGameDialogData::ShowChancePercentage, 0, 100},
    {"MaximumRejections", &RateGameDialogData::MaximumRejections, nullptr, 0, MaxCount},
    {"DisableAdsGamesAmount", &RateGameDialogData::DisableAdsGamesAmount, nullptr, 0, MaxCount}};
}  // namespace

std::string IRData::DefaultValuesString() { return IRData{}.ToString(); }
std::string IRData::ToString() const { return ToJson(*this, IRMembers); }
std::optional<IRData> IRData::FromJson(const std::string& text, std::string& why) {
    auto record = klondike::FromJson(text, why, IRMembers);
    if (record && record->Min > record->Max) {
        why = "Min is above Max";
        return std::nullopt;
    }
    return record;
}

std::string MSTData::DefaultValuesString() { return MSTData{}.ToString(); }
std::string MSTData::ToString() const { return ToJson(*this, MSTMembers); }
std::optional<MSTData> MSTData::FromJson(const std::string& text, std::string& why) {
    return klondike::FromJson(text, why, MSTMembers);
}

std::string RateGameDialogData::DefaultValuesString() { return RateGameDialogData{}.ToString(); }
std::string RateGameDialogData::ToString() const { return ToJson(*this, RateMembers); }
std::optional<RateGameDialogData> RateGameDialogData::FromJson(const std::string& text, std::string& why) {
    return klondike::FromJson(text, why, RateMembers);
}

}  // namespace klondike
