/*
 * Creates the JSON object only on the first added value, so an absent object and an absent name
 * both read back as null from Field.
 */
#include "table/SlotState.h"

#include <cassert>

namespace klondike {

void SlotState::AddField(const std::string& name, nlohmann::ordered_json value) {
    if (!Fields) Fields = nlohmann::ordered_json::object();
    assert(!Fields->contains(name) && "a slot state field is added once");
    (*Fields)[name] = std::move(value);
}

const nlohmann::ordered_json* SlotState::Field(const std::string& name) const {
    if (!Fields) return nullptr;
    auto it = Fields->find(name);
    return it == Fields->end() ? nullptr : &*it;
}

}  // namespace klondike
