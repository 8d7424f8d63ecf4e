/*
 * Saves the game in progress as JSON text and checks it closely when reading it back. Write turns
 * the captured fields into text with ToText and hands it to the file layer; Read loads the file
 * and lets FromText refill the same fields. Init must run before either, because it builds
 * fileName. The helpers report bad content by throwing, and Read turns a throw into a warning and
 * a false jsonLoaded, which is what HasState returns.
 */
#include "progress/JSONStateManager.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "platform/files/JsonInt.h"
#include "platform/files/JsonText.h"
#include "platform/system/Log.h"
#include "types/MessageHandler.h"
#include "table/CardManager.h"

namespace klondike {
namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Thrown for content that parses as JSON but breaks the rules of a saved game. Read catches it as
// a std::exception and logs its text.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsCardIndex(long long i) { return i >= 0 && i < CardManager::CardCount; }

// Takes whole numbers only: 5 passes, while 5.0, "5" and true throw, since the JSON library counts
// none of them as an integer.
int IntOf(const Json& v, const char* what) {
    if (!v.is_number_integer()) throw BadFile(std::string(what) + " is not an integer");
    const auto value = engine::JsonInt(v);
    if (!value) throw BadFile(std::string(what) + " is out of range");
    return *value;
}

std::vector<int> IntsOf(const Json& v, const char* what) {
    if (!v.is_array()) throw BadFile(std::string(what) + " is not an array");
    std::vector<int> out;
    out.reserve(v.size());
    for (const Json& e : v) out.push_back(IntOf(e, what));
    return out;
}

// Fields or card indexes that are not set are written as null, which SlotStateOf reads back as not
// set. An empty card list is written as [] and comes back as an empty list, so the two cases stay
// apart.
std::string SlotStateText(const SlotState& s) {
    OrderedJson j;
    j["Fields"] = s.Fields ? *s.Fields : OrderedJson(nullptr);
    j["CardIndexes"] = s.CardIndexes ? OrderedJson(*s.CardIndexes) : OrderedJson(nullptr);
    j["SlotName"] = s.SlotName;
    return j.dump();
}

// Card indexes are checked here, before any slot sees them: a card named twice or not at all
// would put one card in two piles.
SlotState SlotStateOf(const std::string& text, std::array<bool, CardManager::CardCount>& seen) {
    const OrderedJson j = engine::ParseJson<OrderedJson>(text, true);
    if (!j.is_object()) throw BadFile("a slot state is not an object");
    SlotState s;
    if (const auto it = j.find("Fields"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) throw BadFile("slot fields are not an object");
        s.Fields = *it;
    }
    if (const auto it = j.find("CardIndexes"); it != j.end() && !it->is_null()) {
        s.CardIndexes = IntsOf(*it, "a slot's card");
        for (int i : *s.CardIndexes) {
            if (!IsCardIndex(i)) throw BadFile("a slot holds card " + std::to_string(i));
            // The caller passes the same seen array for all slots of a file, so a repeat is caught
            // within one slot and across slots alike.
            if (seen[static_cast<std::size_t>(i)]) throw BadFile("card " + std::to_string(i) + " is in two slots");
            seen[static_cast<std::size_t>(i)] = true;
        }
    }
    const auto name = j.find("SlotName");
    // The name is required, unlike the two members above, which may be missing or null.
    if (name == j.end() || !name->is_string()) throw BadFile("a slot state has no name");
    s.SlotName = name->get<std::string>();
    return s;
}

// Checks range and repeats but not the length: a list of 51 different cards passes here, and
// FromText then returns false instead of throwing.
std::vector<int> DealOf(const std::string& text) {
    std::vector<int> deal = IntsOf(engine::ParseJson(text, true), "the deal");
    std::array<bool, CardManager::CardCount> seen{};
    for (int i : deal) {
        if (!IsCardIndex(i) || seen[static_cast<std::size_t>(i)]) throw BadFile("the deal is not 52 different cards");
        seen[static_cast<std::size_t>(i)] = true;
    }
    return deal;
}

std::vector<int> FacesOf(const std::string& text) {
    std::vector<int> faces = IntsOf(engine::ParseJson(text, true), "a card's face");
    for (int f : faces)
        if (f != 0 && f != 1) throw BadFile("a card's face is neither 0 nor 1");
    return faces;
}
}  // namespace

engine::Task JSONStateManager::Init() {
    fileName = engine::Files::Join(engine::Files::PersistentDataPath(), FileName);
    jsonLoaded = false;
    co_await engine::NextFrame{};
}

std::string JSONStateManager::ToText() const {
    OrderedJson j;
    j["deckType"] = static_cast<int>(Type);
    j["scoreType"] = static_cast<int>(ScoreType);
    // An empty deal or face list is left out altogether. FromText then finds no such key, keeps
    // its own list empty and returns false.
    if (!Shuffle.empty()) j["shuffle"] = OrderedJson(Shuffle).dump();
    if (!CardStates.empty()) j["isUp"] = OrderedJson(CardStates).dump();
    j["score"] = Score;
    j["timeInSeconds"] = Time;
    auto states = OrderedJson::array();
    for (const SlotState& s : slotStates) states.push_back(SlotStateText(s));
    j["statesArray"] = std::move(states);
    j["history"] = History;
    return j.dump();
}

bool JSONStateManager::Write() {
    std::string text;
    try {
        // The whole text is built before the file is touched, because dumping can throw, for
        // example on a string that is not valid UTF-8.
        text = ToText();
    } catch (const std::exception&) {
        return false;  // the file on disk stays as it was
    }
    std::string why;
    if (!engine::Files::WriteAll(fileName, text, &why)) {
        // Said once until a save works again: a full disk would otherwise fill the log too.
        if (!_saveFailing) engine::Log::Warning("the game in progress is not saved to " + fileName + " (" + why + ")");
        _saveFailing = true;
        return false;
    }
    _saveFailing = false;
    if (_messages) _messages->AddMsg("State saved " + fileName);
    return true;
}

void JSONStateManager::ClearStorage() {
    if (engine::Files::Exists(fileName)) engine::Files::Delete(fileName);
}

// The lists are emptied first so that nothing of an earlier capture mixes with the file's. A throw
// part way leaves the capture partly filled, so after a failure its fields are not a usable game.
bool JSONStateManager::FromText(const std::string& text) {
    slotStates.clear();
    History.clear();
    Shuffle.clear();
    CardStates.clear();
    const Json j = engine::ParseJson(text, true);
    if (!j.is_object()) throw BadFile("not an object");
    if (const auto it = j.find("shuffle"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
        Shuffle = DealOf(it->get<std::string>());
    if (const auto it = j.find("isUp"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
        CardStates = FacesOf(it->get<std::string>());
    // A missing key or a value that is not an integer leaves the variable as it was; an integer
    // that does not fit throws through IntOf.
    auto readInt = [&j](const char* key, int& into) {
        if (const auto it = j.find(key); it != j.end() && it->is_number_integer()) into = IntOf(*it, key);
    };
    // The two types go through plain ints so that the range check comes before the casts to enums.
    // They start from the current values, so a file without these keys keeps the current types.
    int deckType = static_cast<int>(Type), scoreType = static_cast<int>(ScoreType);
    readInt("deckType", deckType);
    readInt("scoreType", scoreType);
    readInt("score", Score);
    readInt("timeInSeconds", Time);
    if (deckType < 0 || deckType > 2 || scoreType < 0 || scoreType > 1) throw BadFile("unknown game or score type");
    if (Time < 0) throw BadFile("negative play time");
    Type = static_cast<GameType>(deckType);
    ScoreType = static_cast<klondike::ScoreType>(scoreType);

    const auto states = j.find("statesArray");
    if (states == j.end()) throw BadFile("no slot states");
    // A value that is not an array, null for example, counts as no slots; only a missing key
    // throws. The history below follows the same rule.
    if (states->is_array()) {
        std::array<bool, CardManager::CardCount> seen{};
        for (const Json& entry : *states) {
            if (!entry.is_string()) throw BadFile("a slot state is not a text");
            slotStates.push_back(SlotStateOf(entry.get<std::string>(), seen));
        }
    }
    const auto history = j.find("history");
    if (history == j.end()) throw BadFile("no history");
    if (history->is_array()) {
        for (const Json& entry : *history) {
            if (!entry.is_string()) throw BadFile("a move is not a text");
            const Json data = engine::ParseJson(entry.get<std::string>(), true);
            if (!data.is_object()) throw BadFile("a move is not an object");
            const auto type = data.find("moveType");
            // The move is built only to test the entry. What goes into History is the entry's own
            // text, not the object, so a later save writes it back unchanged.
            auto move = type != data.end() && type->is_string() ? gameController.MakeMove(type->get<std::string>())
                                                                : nullptr;
            if (!move) continue;  // a kind this game does not know is left out
            move->FromJSON(data);  // throws on what the move cannot take
            History.push_back(entry.get<std::string>());
        }
    }
    // Range and repeats are already checked, so a deal of full length names each card exactly
    // once. A short deal or face list is well formed but cannot be restored, hence false and not a
    // throw.
    return Shuffle.size() == CardManager::CardCount && CardStates.size() == CardManager::CardCount;
}

engine::Task JSONStateManager::Read() {
    std::string why;
    const auto text = engine::Files::ReadAll(fileName, MaxFileBytes, &why);
    if (!text) {
        // No file is a fresh installation or a won game; anything else is worth a line.
        if (why != std::strerror(ENOENT))
            engine::Log::Warning("saved game " + fileName + " not read (" + why + "); a new game is dealt");
        // Init set jsonLoaded to false and this exit does not touch it, so a first read that finds
        // no file leaves HasState false.
        co_return;
    }
    try {
        jsonLoaded = FromText(*text);
        if (!jsonLoaded) engine::Log::Warning("saved game " + fileName + " has no whole deal; a new game is dealt");
    } catch (const std::exception& e) {
        jsonLoaded = false;
        engine::Log::Warning("saved game " + fileName + " unreadable (" + e.what() + "); a new game is dealt");
    }
    co_await engine::NextFrame{};
}

}  // namespace klondike
