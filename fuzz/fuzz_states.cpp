// The saved game ("states.json"), read as the game reads it at start-up, moves included. A file
// it accepts must come out of the writer as a file it reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "play/KlondikeSavedTable.h"
#include "progress/JSONStateManager.h"
#include "Quiet.h"

namespace {
// Only what the reader asks of the table: the kinds of moves it knows.
class MovesOnlyTable : public klondike::SavedTable {
public:
    int Score() const override { return 0; }
    void SetScore(int) override {}
    double PlaySeconds() const override { return 0; }
    void SetPlaySeconds(int) override {}
    klondike::GameType StockType() const override { return klondike::GameType::OneOnOne; }
    void SetStockType(klondike::GameType) override {}
    void SetStockReady(bool) override {}
    std::vector<klondike::Slot*> SlotsInOrder() const override { return {}; }
    klondike::Slot* SlotNamed(const std::string&) const override { return nullptr; }
    klondike::CardManager& CardSet() const override { __builtin_trap(); }
    std::vector<std::unique_ptr<klondike::IUndoableUserMove>>& Moves() override { return _moves; }
    std::unique_ptr<klondike::IUndoableUserMove> MakeMove(const std::string& kind) const override {
        return klondike::KlondikeSavedTable::MoveOfKind(kind);
    }
    // The reader alone is fuzzed here; the replay of the moves against a real table is `restore`'s.
    bool HistoryReplaysToADeal() override { return true; }

private:
    std::vector<std::unique_ptr<klondike::IUndoableUserMove>> _moves;
};

std::string Reread(klondike::JSONStateManager& reader, const std::string& text) {
    try {
        reader.FromText(text);
        return reader.ToText();
    } catch (const std::exception&) {
        return {};
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    MovesOnlyTable table;
    klondike::JSONStateManager reader(table, nullptr);
    const std::string written = Reread(reader, std::string(reinterpret_cast<const char*>(data), size));
    if (written.empty()) return 0;
    if (Reread(reader, written) != written) __builtin_trap();
    return 0;
}
