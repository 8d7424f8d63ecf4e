/*
 * Records a card move so that it can be scored, undone and saved. A move exists in two forms:
 * live, with pointers to cards and slots, or as read from a save, with card indexes and slot
 * names. FromJSON leaves the second form and clears wellFormed; FormFromData turns it into the
 * first on demand, which is why Undo and ToJSON call it before anything else.
 */
#include "play/Move.h"

#include <algorithm>

#include "play/KlondikeCardStack.h"
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "play/KlondikeSlot.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"

namespace klondike {
namespace {
// A null slot gives false in these three tests, so scoring does not need both ends to be set.
bool IsFoundation(const Slot* s) { return dynamic_cast<const KlondikeSlot*>(s) != nullptr; }
bool IsColumn(const Slot* s) { return dynamic_cast<const KlondikeCardStack*>(s) != nullptr; }
bool IsStock(const Slot* s) { return dynamic_cast<const KlondikeDeck*>(s) != nullptr; }
constexpr int MaxMoveScore = 100;
}  // namespace

// With null cards the move stays as default-made; otherwise from must not be null. The score comes
// last because it reads both slots and showNewCard.
Move::Move(Slot* from, const CardGroup* cards, Slot* to) {
    if (!cards) return;
    _from = from;
    _cards = *cards;
    _to = to;
    const auto& pile = from->Cards();
    const auto it = std::find(pile.begin(), pile.end(), cards->Root);
    // True only when the card directly beneath the group's root is face down; a root at the bottom
    // of the pile uncovers nothing.
    showNewCard = it != pile.end() && it != pile.begin() && !(*(it - 1))->IsUp;
    score = CalculateScore();
    wellFormed = true;
}

int Move::CalculateScore() const {
    return GameSettings::Instance().Data.ScoreType == ScoreType::Windows ? CalculateWindows() : CalculateStandard();
}

// A column card that goes to a foundation and uncovers another earns 10 + 5 = 15; taking a card
// from a foundation to a column costs 10.
int Move::CalculateStandard() const {
    int s = IsFoundation(_to) && !IsFoundation(_from) ? 10 : 0;
    if (IsFoundation(_from) && !IsFoundation(_to)) s -= 10;
    if (showNewCard) s += 5;
    if (IsStock(_from) && IsColumn(_to)) s += 5;
    return s;
}

int Move::CalculateWindows() const {
    int s = IsFoundation(_to) && !IsFoundation(_from) ? 10 : 0;
    // Assigning loses nothing: a column is no foundation, so s is still 0 here.
    if (IsColumn(_to) && IsStock(_from)) s = 5;
    if (showNewCard) s += 5;
    if (IsFoundation(_from) && !IsFoundation(_to)) s -= 15;
    return s;
}

// The root goes first in the id list, the other cards after it. A name without a slot leaves a
// null pointer, yet the move still counts as formed and is not looked up again; Undo then does
// nothing.
void Move::FormFromData() {
    if (wellFormed) return;
    auto& controller = KlondikeController::Instance();
    std::vector<int> ids{_rootId};
    ids.insert(ids.end(), _elemIds.begin(), _elemIds.end());
    const auto cards = controller.shuffleManager->CardIndexesToRefs(&ids);
    if (!cards.empty() && cards.front()) _cards = CardGroup(cards);
    const auto& slots = controller.Slots();
    auto find = [&slots](const std::string& name) -> Slot* {
        const auto it = slots.find(name);
        return it == slots.end() ? nullptr : it->second;
    };
    _from = find(_fromName);
    _to = find(_toName);
    if (_cards) _cards->Slot = _from;
    wellFormed = true;
}

void Move::RefreshCards() {
    if (_cards && _from) _cards = _from->GetGroup(_cards->Root);
}

void Move::Undo() {
    FormFromData();
    if (!_cards || !_from || !_to) return;
    _to->RemoveGroup(*_cards);
    // The uncovered card is the head only between the removal and PlaceGroup, so it must be turned
    // here, before the group covers it again.
    if (showNewCard) {
        if (Card* head = _from->Head()) {
            head->SetSide(true, false, 0, -1);
            head->SetShadowRendererEnabled(_from->Size() == 1);
        }
    }
    _from->UpdateOrder();
    _from->PlaceGroup(*_cards, true);
}

// Does not form the move itself: one freshly made and read from JSON has no cards yet and gives
// false.
bool Move::IsPossible() const {
    return _cards && _from && _to && _from->CanBePicked(*_cards) && _to->CanPlaceGroup(*_cards);
}

std::string Move::ToJSON() {
    FormFromData();
    nlohmann::ordered_json j;
    j["moveType"] = "card";
    j["mainCard"] = _cards ? _cards->Root->Index : _rootId;
    auto elements = nlohmann::ordered_json::array();
    if (_cards)
        for (Card* e : _cards->Elements) elements.push_back(e->Index);
    j["elements"] = elements;
    j["fromSlot"] = _from ? _from->Name() : _fromName;
    j["toSlot"] = _to ? _to->Name() : _toName;
    j["score"] = score;
    j["showNewCard"] = showNewCard;
    return j.dump();
}

void Move::FromJSON(const nlohmann::json& data) {
    // No move earns or costs more than a few dozen points; a bigger one was never made here.
    score = SavedInt(data, "score", 0);
    // The bounds themselves pass: 100 is accepted, 101 throws.
    if (score < -MaxMoveScore || score > MaxMoveScore) throw std::invalid_argument("a move's score out of range");
    showNewCard = data.value("showNewCard", false);
    _rootId = SavedInt(data, "mainCard", -1);
    _elemIds = SavedInts(data, "elements");
    // A move of cards that do not exist could not be undone; the saved game refuses it.
    auto isCard = [](int i) { return i >= 0 && i < CardManager::CardCount; };
    if (!isCard(_rootId) || !std::all_of(_elemIds.begin(), _elemIds.end(), isCard))
        throw std::invalid_argument("a move of a card that does not exist");
    _fromName = data.value("fromSlot", std::string());
    _toName = data.value("toSlot", std::string());
    // Slots are kept as names until FormFromData looks them up.
    wellFormed = false;
}

std::string Move::AsString() const {
    std::string cards = _cards ? _cards->Root->Object().Name() : "";
    if (_cards && !_cards->Elements.empty()) cards += "(and " + std::to_string(_cards->Elements.size()) + " more)";
    return "[Move: Cards=" + cards + ", From=" + (_from ? _from->Name() : _fromName) +
           ", To=" + (_to ? _to->Name() : _toName) + ", Score=" + std::to_string(score) +
           ", Price=" + std::to_string(Price()) + "]";
}

}  // namespace klondike
