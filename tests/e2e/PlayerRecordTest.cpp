// Three starts of the real game on one data folder: the first deal comes from the shipped base
// at a new player's levels, a scripted win moves the rating, and the record is still there at
// the next start, with the base not imported again.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "e2e/GameRun.h"
#include "e2e/WonFirstDeal.h"
#include "platform/files/Files.h"
#include "platform/system/Log.h"

using namespace e2e;

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PlayerRecordRun : public GameRun {
protected:
    nlohmann::json shipped = nlohmann::json::parse(
        *engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/playable_OneOnOne_v1.json"));

    nlohmann::json Start(const std::string& name, const std::string& steps = "", const std::string& arguments = "") {
        const std::string dump = Path(name + ".json").string();
        EXPECT_EQ(RunScript("wait 2\n" + steps + "dump " + dump + "\nquit\n", "--headless --size 1080x1920 " + arguments),
                  0)
            << Stderr();
        return ReadJson(dump);
    }

    // The deal on the table is the shipped deal the dump names, at a new player's levels; its
    // cards in deal order.
    std::vector<int> ExpectShippedDeal(const nlohmann::json& dump) {
        const auto& deal = dump["deal"];
        EXPECT_EQ(deal["gameType"], "OneOnOne");
        if (!deal["level"].is_number() || !deal["id"].is_number()) {
            ADD_FAILURE() << "not a deal of the base: " << deal;
            return {};
        }
        const int level = deal["level"], id = deal["id"];
        EXPECT_GE(level, 3);
        EXPECT_LE(level, 9);
        EXPECT_EQ(dump["player"]["ShuffleDifficulty"], level);
        EXPECT_EQ(dump["player"]["DatabaseId"], id);
        const auto& stored = shipped[std::to_string(level)][dump["player"]["CurrentShuffleNumber"].get<std::size_t>()];
        EXPECT_EQ(stored[0], id);
        const std::vector<int> cards(stored.begin() + 1, stored.end());

        std::set<int> stock;
        for (const auto& slot : dump["slots"]) {
            const std::string name = slot["name"];
            std::vector<int> here;
            for (const auto& c : slot["cards"]) here.push_back(c["index"]);
            if (name == "KlondikeDeck") {
                stock.insert(here.begin(), here.end());
            } else if (name.rfind("Stack_", 0) == 0) {
                const int column = std::stoi(name.substr(6));
                const int from = 24 + column * (column + 1) / 2;
                EXPECT_EQ(here, std::vector<int>(cards.begin() + from, cards.begin() + from + column + 1)) << name;
            }
        }
        EXPECT_EQ(stock, std::set<int>(cards.begin(), cards.begin() + 24));
        return cards;
    }
};

TEST_F(PlayerRecordRun, TheFirstDealsComeFromTheBaseAndTheRecordOutlivesTheRestarts) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const auto first = Start("first", "", "--seed 5");
    const auto cards = ExpectShippedDeal(first);
    ASSERT_EQ(cards.size(), 52u);
    EXPECT_EQ(first["player"]["TotalGames"], 1);
    EXPECT_EQ(first["player"]["TotalWins"], 1);
    EXPECT_EQ(first["player"]["RatingPointsV2"], 500);
    EXPECT_EQ(first["player"]["PlayerStage"], 1);
    const std::string base = Bytes(Path("data") / "shuffles.db");
    ASSERT_FALSE(base.empty());

    // Second start: the first deal of the file, won through the pointer as a twin of the game
    // shows the way. A game kept from the first start would be restored instead: it goes.
    fs::remove(Path("data") / "states.json");
    const WonDeal easy = WinFirstDeal([this](const std::string& n) { return Path(n); }, false);
    ASSERT_FALSE(HasFailure());
    const auto won = Start("won", easy.script + "wait 1.5\n", "--seed 6 --deal " + easy.dealList);
    EXPECT_EQ(won["finishWindow"], "win");
    EXPECT_EQ(won["player"]["RatingPointsV2"], 487);
    EXPECT_EQ(won["player"]["RatingPoints"], 487);
    EXPECT_EQ(won["player"]["TotalWins"], 2);
    EXPECT_EQ(won["player"]["IsLastGameWin"], true);

    // Third start: the record as the win left it, and a new deal of the base for the new rating.
    const auto third = Start("third", "", "--seed 7");
    for (const char* key : {"RatingPointsV2", "RatingPoints", "TotalWins", "GamesToWin", "PlayerStage", "TotalLoses",
                            "TotalGames", "IsLastGameWin"})
        EXPECT_EQ(third["player"][key], won["player"][key]) << key;
    ExpectShippedDeal(third);
    EXPECT_EQ(Bytes(Path("data") / "shuffles.db"), base) << "the deal base was written again";
}

}  // namespace
