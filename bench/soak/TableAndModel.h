#pragma once
// The soak's view of the table against the solver's model of the same game: the deal read from a
// fresh table, the rules in force, and where the table and the model part.
#include <string>

#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "settings/GameSettings.h"
#include "solver/GameModel.h"
#include "table/Card.h"

namespace soak {

inline klondike::Slot* SlotOf(klondike::KlondikeController& c, int solverSlot) {
    return c.Slots().at(solver::SlotName(solverSlot));
}

// The deal as the solver numbers it, read from a table nobody has played on yet: the stock in its
// list order, then the columns from the left, each from the bottom.
inline solver::Deal DealOnTable(klondike::KlondikeController& c) {
    solver::Deal deal{};
    std::size_t k = 0;
    for (const auto* card : c.Deck()->Cards()) deal.at(k++) = static_cast<uint8_t>(card->Index);
    for (int column = 0; column < solver::ColumnCount; ++column)
        for (const auto* card : SlotOf(c, column)->Cards()) deal.at(k++) = static_cast<uint8_t>(card->Index);
    return deal;
}

// Where the table differs from the model (every column card and face, the foundations, the
// stock's list, cursor and passes); empty when it shows exactly what the model says.
inline std::string Mismatch(klondike::KlondikeController& c, const solver::GameModel& m) {
    for (int column = 0; column < solver::ColumnCount; ++column) {
        const auto& cards = SlotOf(c, column)->Cards();
        if (static_cast<int>(cards.size()) != m.ColumnSize(column))
            return "column " + std::to_string(column) + " size " + std::to_string(cards.size()) + " against " +
                   std::to_string(m.ColumnSize(column));
        for (int i = 0; i < m.ColumnSize(column); ++i) {
            if (cards[i]->Index != m.ColumnCard(column, i)) return "column " + std::to_string(column) + " card";
            if (cards[i]->IsUp != (i >= m.FaceDownCount(column))) return "column " + std::to_string(column) + " face";
        }
    }
    for (int f = 0; f < solver::FoundationCount; ++f) {
        const auto& cards = SlotOf(c, solver::FoundationSlot(f))->Cards();
        if (static_cast<int>(cards.size()) != m.FoundationSize(f) ||
            (!cards.empty() && cards.back()->Index != m.FoundationHead(f)))
            return "foundation " + std::to_string(f);
    }
    const auto* deck = c.Deck();
    if (static_cast<int>(deck->Cards().size()) != m.StockListSize()) return "stock size";
    if (deck->Cursor() != m.Cursor())
        return "stock cursor " + std::to_string(deck->Cursor()) + " against " + std::to_string(m.Cursor());
    if (deck->Flips() != m.Flips())
        return "stock passes " + std::to_string(deck->Flips()) + " against " + std::to_string(m.Flips());
    for (int i = 0; i < m.StockListSize(); ++i)
        if (deck->Cards()[i]->Index != m.StockCard(i)) return "stock card " + std::to_string(i);
    return {};
}

inline solver::GameRules RulesNow(klondike::KlondikeController& c) {
    const auto& data = klondike::GameSettings::Instance().Data;
    return {static_cast<solver::GameType>(c.Deck()->DeckType()),
            data.ThreeFlips};  // the Windows score rule sets ThreeFlips itself
}

}  // namespace soak
