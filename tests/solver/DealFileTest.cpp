// The deal-file reader must accept exactly the packaged format and name every faulty
// deal; the verifier must catch a deal the game cannot win within three passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "TestDeals.h"
#include "solver/DealFile.h"
#include "solver/Random.h"

using namespace solver;
using namespace solver::testing;

namespace {

// Feeds deal-file text to the reader and the verifier and checks what they report. A deal is
// written as one JSON array, its Id first and then its cards, and several fault cases edit the
// text of one valid deal so that a single value is wrong. Other tests read written levels back and
// verify a winnable deal beside a lost one. The last suite loads the packaged files and has a
// sample of their deals solved again.
std::string DealJson(int id, const Deal& d) {
    std::string s = "[";
    s += std::to_string(id);
    for (uint8_t c : d) {
        s += ',';
        s += std::to_string(c);
    }
    s += ']';
    return s;
}

// The text comes out as [7,0,1,...,51] without spaces. The fault cases search it for pieces such
// as "[7,0," and ",51]", so another Id, order or separator breaks them.
std::string Ordered() {
    Deal d;
    for (int i = 0; i < CardCount; ++i) d[i] = static_cast<uint8_t>(i);
    return DealJson(7, d);
}

struct BadFileCase {
    const char* name;
    std::string text;
    std::string expectedFragment;  // part of the message
};

class DealFileFaults : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(DealFileFaults, AreReportedByName) {
    const BadFileCase& c = GetParam();
    ParsedDealFile parsed = ParseDealFile(c.text);
    ASSERT_FALSE(parsed.Ok());
    bool found = false;
    for (const std::string& e : parsed.errors) found |= e.find(c.expectedFragment) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.expectedFragment << "\" in: " << ::testing::PrintToString(parsed.errors);
}

// Changes the first match only, and the searched text has to be there: otherwise find gives npos
// and replace throws std::out_of_range.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    s.replace(s.find(from), from.size(), to);
    return s;
}

// The fragments fix how a message locates a fault: level name, position in the level from 0, and
// Id. The short deal [1,2,3] is still reported as Id 1, although its length is wrong. The repeated
// Id stands in two different levels, as Ids are unique over the whole file.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealFileFaults,
    ::testing::Values(
        BadFileCase{"NotJson", "{\"0\": [[1,2,3", "not valid JSON"},
        BadFileCase{"NotAnObject", "[[1]]", "not a JSON object"},
        BadFileCase{"LevelAboveRange", "{\"18\": [" + Ordered() + "]}", "level name \"18\""},
        BadFileCase{"LevelNotANumber", "{\"easy\": [" + Ordered() + "]}", "level name \"easy\""},
        BadFileCase{"LevelNegative", "{\"-1\": [" + Ordered() + "]}", "level name \"-1\""},
        BadFileCase{"LevelNotAnArray", "{\"3\": 5}", "level \"3\" is not an array"},
        BadFileCase{"ShortDeal", "{\"2\": [[1,2,3]]}", "level \"2\", deal 0 (Id 1): a deal must be an array of 53 integers"},
        BadFileCase{"DealNotAnArray", "{\"2\": [" + Ordered() + ", 17]}", "level \"2\", deal 1"},
        BadFileCase{"FractionalValue", "{\"4\": [" + Replace(Ordered(), ",5,", ",5.5,") + "]}", "53 integers"},
        BadFileCase{"CardOutOfRange", "{\"5\": [" + Replace(Ordered(), ",51]", ",52]") + "]}", "card index 52"},
        BadFileCase{"NegativeCard", "{\"5\": [" + Replace(Ordered(), "[7,0,", "[7,-1,") + "]}", "card index -1"},
        BadFileCase{"RepeatedCard", "{\"6\": [" + Replace(Ordered(), ",51]", ",50]") + "]}", "(Id 7): card index 50 appears twice"},
        BadFileCase{"BadId", "{\"6\": [" + Replace(Ordered(), "[7,", "[0,") + "]}", "Id 0 is not a positive integer"},
        BadFileCase{"RepeatedId", "{\"0\": [" + Ordered() + "], \"1\": [" + Ordered() + "]}", "Id 7 is used by an earlier deal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealFile, WrittenFileReadsBackWithLevelsIdsAndCards) {
    std::vector<std::vector<DealEntry>> levels(LevelCount);
    int id = 1;
    // Levels get 0, 1 or 2 deals in turn, so empty levels make the round trip too. Braces evaluate
    // left to right: the first deal has Id 1, while its seed already uses the raised value 2.
    for (int level = 0; level < LevelCount; ++level)
        for (int k = 0; k < level % 3; ++k)
            levels[level].push_back({level, id++, RandomDeal(SubSeed(5, static_cast<uint64_t>(id))), static_cast<size_t>(k)});
    ParsedDealFile parsed = ParseDealFile(WriteDealFile(levels));
    ASSERT_TRUE(parsed.Ok()) << ::testing::PrintToString(parsed.errors);
    ASSERT_EQ(parsed.deals.size(), static_cast<size_t>(id - 1));
    for (const DealEntry& d : parsed.deals) {
        // Level and position as read back lead to the entry written there, so a deal that landed
        // elsewhere shows up as a wrong Id.
        const DealEntry& original = levels[d.level][d.position];
        EXPECT_EQ(d.id, original.id);
        EXPECT_EQ(d.cards, original.cards);
    }
}

TEST(DealFile, TypeComesFromTheFileName) {
    EXPECT_EQ(GameTypeFromFileName("resources/Shuffles/playable_OneOnOne_v1.json"), GameType::OneOnOne);
    EXPECT_EQ(GameTypeFromFileName("playable_ThreeOnThree_v1"), GameType::ThreeOnThree);
    EXPECT_FALSE(GameTypeFromFileName("deals.json").has_value());
}

TEST(DealFileVerify, CatchesADealThatCannotBeWon) {
    std::vector<std::vector<DealEntry>> levels(LevelCount);
    levels[0].push_back({0, 1, StraightUpDeal(1), 0});
    levels[9].push_back({9, 2, FrozenDeal(), 0});
    VerifyReport report = VerifyDealFile(WriteDealFile(levels), {.type = GameType::OneOnOne});
    // Both deals count as checked; only the lost one adds an error.
    EXPECT_EQ(report.checked, 2u);
    ASSERT_EQ(report.errors.size(), 1u) << ::testing::PrintToString(report.errors);
    EXPECT_NE(report.errors[0].find("level 9, deal 0 (Id 2): not winnable"), std::string::npos) << report.errors[0];
}

// A short deal and the level name "x" are separate faults, so the reader has to go on after the
// first.
TEST(DealFileVerify, FormatFaultsFailWithoutSolving) {
    VerifyReport report = VerifyDealFile("{\"0\": [[1,2]], \"x\": []}", {.type = GameType::OneOnOne});
    EXPECT_EQ(report.checked, 0u);
    EXPECT_EQ(report.errors.size(), 2u);
}

// The packaged files: format, size, Ids, and a sample of deals re-solved within three
// passes (the whole files are re-solved by `dealgen verify`).
class ShippedDealFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedDealFile, IsWellFormedAndItsSampleIsWinnableWithinThreePasses) {
    std::filesystem::path path =
        std::filesystem::path(__FILE__).parent_path() / "../../resources/Shuffles" / GetParam();
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream text;
    text << in.rdbuf();
    ParsedDealFile parsed = ParseDealFile(text.str());
    ASSERT_TRUE(parsed.Ok()) << ::testing::PrintToString(parsed.errors);
    std::vector<size_t> perLevel(LevelCount);
    std::set<int> ids;
    for (const DealEntry& d : parsed.deals) {
        ++perLevel[d.level];
        ids.insert(d.id);
    }
    for (int level = 0; level < LevelCount; ++level) EXPECT_GE(perLevel[level], 100u) << "level " << level;
    EXPECT_EQ(*ids.begin(), 1);
    // The reader refuses repeated and non-positive Ids, so a highest Id equal to the number of
    // deals means that they run from 1 without a gap.
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(parsed.deals.size()));

    auto type = GameTypeFromFileName(GetParam());
    ASSERT_TRUE(type.has_value());
    // The division rounds down to keep the sample from falling below 24: with 1,810 deals every
    // 75th is taken, which makes 25.
    VerifyOptions options{.type = *type, .sampleEvery = parsed.deals.size() / 24, .threads = 4};
    VerifyReport report = VerifyDealFile(text.str(), options);
    EXPECT_GE(report.checked, 24u);
    EXPECT_TRUE(report.Ok()) << ::testing::PrintToString(report.errors);
}

// Test names cannot hold the dot of a file name, so only the type after the nine characters of
// "playable_" is kept: 8 letters for OneOnOne, 12 for ThreeOnThree.
INSTANTIATE_TEST_SUITE_P(Files, ShippedDealFile,
                         ::testing::Values("playable_OneOnOne_v1.json", "playable_ThreeOnThree_v1.json"),
                         [](const auto& info) { return std::string(info.param).substr(9, info.param[9] == 'O' ? 8 : 12); });

}  // namespace
