#include "progress/RatingRecords.h"

#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/files/JsonInt.h"
#include "progress/FloatText.h"

namespace klondike {
namespace {
using nlohmann::json;

// Half a step above the largest float, where rounding starts to give infinity.
constexpr double LargestRoundingToAFloat = static_cast<double>(FLT_MAX) + 0x1p103;

// One member of a record: its name and where it lives.
template <class Record>
struct Member {
    const char* name;
    int Record::*integer = nullptr;
    float Record::*real = nullptr;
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
    const json in = json::parse(text, nullptr, false);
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
        if (!inRange) {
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
const std::initializer_list<IR> IRMembers = {
    {"Default", &IRData::Default}, {"Min", &IRData::Min},           {"Max", &IRData::Max},
    {"WinGame", &IRData::WinGame}, {"LoseGame", &IRData::LoseGame}, {"UndoMove", &IRData::UndoMove},
    {"TakeHint", &IRData::TakeHint}};

using MST = Member<MSTData>;
const std::initializer_list<MST> MSTMembers = {
    {"Stage1", nullptr, &MSTData::Stage1}, {"Stage2", nullptr, &MSTData::Stage2}, {"Stage3", nullptr, &MSTData::Stage3},
    {"Stage4", nullptr, &MSTData::Stage4}, {"Stage5", nullptr, &MSTData::Stage5}, {"range", nullptr, &MSTData::range}};

using Rate = Member<RateGameDialogData>;
const std::initializer_list<Rate> RateMembers = {{"ShowChancePercentage", nullptr, &RateGameDialogData::ShowChancePercentage},
                                                 {"MaximumRejections", &RateGameDialogData::MaximumRejections},
                                                 {"DisableAdsGamesAmount", &RateGameDialogData::DisableAdsGamesAmount}};
}  // namespace

std::string IRData::DefaultValuesString() { return IRData{}.ToString(); }
std::string IRData::ToString() const { return ToJson(*this, IRMembers); }
std::optional<IRData> IRData::FromJson(const std::string& text, std::string& why) {
    return klondike::FromJson(text, why, IRMembers);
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
