#pragma once
// The saved form of one slot: its name, its cards bottom first, and named extra values.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace klondike {

struct SlotState {
    std::optional<nlohmann::ordered_json> Fields;  // an object, made by the first AddField
    std::optional<std::vector<int>> CardIndexes;   // absent for an empty slot
    std::string SlotName;

    void AddField(const std::string& name, nlohmann::ordered_json value);
    // Null when the field is absent.
    const nlohmann::ordered_json* Field(const std::string& name) const;
};

}  // namespace klondike
