// The shipped languages.xml: its languages in order, the same keys in every language, and every
// key the game's code looks up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "types/GameTypes.h"

namespace klondike::testing {
namespace {

// One language element as read. Keys and texts both come from its phrases: the list can show a
// repeated key, which the map would hide.
struct Language {
    std::string name;
    std::string caption;
    std::string flag;
    std::string id;
    std::vector<std::string> keys;  // in file order, repeats kept
    std::map<std::string, std::string> texts;
};

class LanguageFileTest : public ::testing::Test {
protected:
    // Parses the file once for all the tests here. A failed load is not reported at this point:
    // the document then has no languages to walk, and SetUp fails each test with the parser's
    // message.
    static void SetUpTestSuite() {
        const std::string path = std::string(KLONDIKE_SOURCE_RESOURCES) + "/languages.xml";
        _parsed = _doc.load_file(path.c_str());
        // In pugixml a missing node has no children and a missing attribute reads as "", so gaps
        // in the file become empty strings for the tests to find.
        for (const pugi::xml_node element : _doc.child("texts").children("language")) {
            Language language{element.attribute("name").value(), element.attribute("caption").value(),
                              element.attribute("flag").value(), element.attribute("id").value(), {}, {}};
            for (const pugi::xml_node phrase : element.children("phrase")) {
                language.keys.push_back(phrase.attribute("name").value());
                // emplace keeps the first text of a repeated key and ignores later ones.
                language.texts.emplace(phrase.attribute("name").value(), phrase.attribute("text").value());
            }
            _languages.push_back(std::move(language));
        }
    }

    // A fatal failure here skips the test's body, so the tests may use Languages()[0] without
    // checking for an empty list.
    void SetUp() override {
        ASSERT_TRUE(_parsed) << _parsed.description() << " at byte " << _parsed.offset;
        ASSERT_FALSE(_languages.empty());
    }

    static const std::vector<Language>& Languages() { return _languages; }

private:
    static inline pugi::xml_document _doc;
    static inline pugi::xml_parse_result _parsed;
    static inline std::vector<Language> _languages;
};

TEST_F(LanguageFileTest, TheLanguagesComeInTheirOrderWithTheirPositionsAsIds) {
    const std::vector<std::string> expected = {"English", "German",  "French", "Spanish", "Portuguese",
                                               "Italian", "Russian", "Polish", "Turkish", "Ukrainian"};
    std::vector<std::string> names;
    for (const auto& l : Languages()) names.push_back(l.name);
    // Fatal, because the ids below mean nothing once the order is wrong.
    ASSERT_EQ(names, expected);
    for (std::size_t i = 0; i < Languages().size(); ++i) {
        const auto& l = Languages()[i];
        // The id is the position counted from 0: "0" for English, "9" for Ukrainian.
        EXPECT_EQ(l.id, std::to_string(i)) << l.name;
        EXPECT_FALSE(l.caption.empty()) << l.name;
        EXPECT_FALSE(l.flag.empty()) << l.name;
    }
}

TEST_F(LanguageFileTest, EveryLanguageHasEnglishsKeysEachOnceAndNoReservedOne) {
    // English is taken as the first language in the file, which the order test above checks.
    const std::set<std::string> english(Languages()[0].keys.begin(), Languages()[0].keys.end());
    for (const auto& l : Languages()) {
        SCOPED_TRACE(l.name);
        std::set<std::string> seen;
        for (const auto& key : l.keys) {
            EXPECT_FALSE(key.empty()) << "a phrase without a name";
            // insert reports false in second when the key was already there, so each repeat is
            // named.
            EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
            // These four are the attributes that the language element itself carries.
            EXPECT_FALSE(key == "name" || key == "caption" || key == "flag" || key == "id") << "reserved key " << key;
        }
        // Checked both ways: one loop finds keys a language lacks, the next finds keys that
        // English lacks.
        for (const auto& key : english) EXPECT_TRUE(seen.contains(key)) << "missing " << key;
        for (const auto& key : seen) EXPECT_TRUE(english.contains(key)) << "not in English: " << key;
        for (const auto& [key, text] : l.texts) EXPECT_FALSE(text.empty()) << "empty text of " << key;
    }
}

// The keys are listed by hand, so a key newly looked up by the game must be added here to be
// covered.
TEST_F(LanguageFileTest, EveryKeyTheGameLooksUpIsInEveryLanguage) {
    std::vector<std::string> keys = {
        "on", "off", "deckChangedQuestion", "exitQuestion", "winText", "loseText", "ok", "close", "cancel",
        "replaceQuestion", "replace", "continueDialog", "continue", "restart", "restartQuestionLabel",
        "restartQuestionMessage", "flushQuestion", "threeVisible",
        // the canvas of the table
        "timeLabel", "scoreLabel", "newGame", "replay", "undo", "hint", "autoPlay", "loading"};
    // The statistics page titles: "deck" and the page prefix, named as the game names its modes.
    for (const GameType type : {GameType::OneOnOne, GameType::OneOnThree, GameType::ThreeOnThree})
        keys.push_back(std::string("deck") + GameTypeName(type));
    // Added separately because it is not built from a GameType as the others are.
    keys.push_back("deckWin");

    // EXPECT does not stop the loops, so one run names every missing key of every language.
    for (const auto& l : Languages())
        for (const auto& key : keys) EXPECT_TRUE(l.texts.contains(key)) << l.name << " lacks " << key;
}

}  // namespace
}  // namespace klondike::testing
