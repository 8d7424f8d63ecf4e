// The settings record and its file.
#include "platform/Files.h"
#include "scene/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

struct SettingsTest : TableFixture {
    GameSettings& Settings() { return *table.settings; }
    std::string FilePath() { return (dataDir / "settings.json").string(); }
    void SetUp() override { Build(); }
};

TEST_F(SettingsTest, DefaultRecordIsWrittenCompactlyInItsOrder) {
    EXPECT_EQ(GameSettings::Serialise(SettingsData{}),
              R"({"SoundEnabled":true,"TimerEnabled":true,"TapMoveEnabled":true,"HintsEnabled":true,"FinalAnimEnabled":true,"BgAnimEnabled":true,"ThreeFlips":false,"ChangeOrient":true,"Background":0,"CardStyle":0,"CardBack":0,"Effect":0,"Volume":1.0,"Language":"English","DeckType":0,"ScoreType":0})");
}

TEST_F(SettingsTest, MissingMembersKeepTheirDefaultsAndAnIntegerVolumeReads) {
    engine::Files::WriteAll(FilePath(), R"({"Volume":0,"DeckType":2,"Language":"German"})");
    const SettingsData d = Settings().ParseSettings(FilePath());
    EXPECT_EQ(d.Volume, 0.0);
    EXPECT_EQ(d.DeckType, GameType::ThreeOnThree);
    EXPECT_EQ(d.Language, "German");
    EXPECT_TRUE(d.TimerEnabled);
    EXPECT_EQ(d.CardBack, 0);
    Settings().Modified = true;
    Settings().Save();
    EXPECT_NE(engine::Files::ReadAll(FilePath())->find(R"("Volume":0.0)"), std::string::npos);
}

TEST_F(SettingsTest, UnreadableFilesGiveTheDefaultsAndStayUntilTheNextSave) {
    for (const char* bad : {"not json", R"({"Volume":"loud"})", "[1,2]", ""}) {
        engine::Files::WriteAll(FilePath(), bad);
        Settings().Data.CardStyle = 3;
        const SettingsData d = Settings().ParseSettings(FilePath());
        EXPECT_EQ(GameSettings::Serialise(d), GameSettings::Serialise(SettingsData{})) << bad;
        EXPECT_EQ(*engine::Files::ReadAll(FilePath()), bad);
    }
}

TEST_F(SettingsTest, SaveWritesOnlyWhenModified) {
    engine::Files::Delete(FilePath());
    Settings().Modified = false;
    Settings().Save();
    EXPECT_FALSE(engine::Files::Exists(FilePath()));
    Settings().TryToSetCardBack(2, nullptr);
    EXPECT_TRUE(Settings().Modified);
    Settings().Save();
    EXPECT_FALSE(Settings().Modified);
    EXPECT_EQ(Settings().ParseSettings(FilePath()).CardBack, 2);
}

TEST_F(SettingsTest, SettingTheSameBackgroundRaisesNothing) {
    int raised = 0;
    Settings().BackgroundSelected.Subscribe([&] { ++raised; });
    bool changed = true;
    Settings().Modified = false;
    Settings().TryToSetBg(Settings().Data.Background, [&](bool c) { changed = c; });
    EXPECT_FALSE(changed);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Settings().Modified);
    Settings().TryToSetBg(2, [&](bool c) { changed = c; });
    EXPECT_TRUE(changed);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Settings().Modified);
}

TEST_F(SettingsTest, TypePrefixFollowsTheScoreRuleFirst) {
    struct Case {
        GameType deck;
        ScoreType score;
        const char* prefix;
    };
    for (const Case& c : {Case{GameType::OneOnOne, ScoreType::Standard, "OneOnOne"},
                          Case{GameType::OneOnThree, ScoreType::Standard, "OneOnThree"},
                          Case{GameType::ThreeOnThree, ScoreType::Standard, "ThreeOnThree"},
                          Case{GameType::OneOnOne, ScoreType::Windows, "Win"},
                          Case{GameType::ThreeOnThree, ScoreType::Windows, "Win"}}) {
        Settings().Data.DeckType = c.deck;
        Settings().Data.ScoreType = c.score;
        EXPECT_EQ(GameSettings::TypePrefix(), c.prefix);
    }
}
