// The settings record and its file.
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/Files.h"
#include "lang/LocalizationManager.h"
#include "scene/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

struct SettingsTest : TableFixture {
    GameSettings& Settings() { return *table.settings; }
    std::string FilePath() { return (dataDir / "settings.json").string(); }
    void SetUp() override { Build(); }
};

// Compares the whole text, so adding, renaming or moving a member has to be matched here. Enums
// are written as numbers, and a whole volume keeps its decimal point.
TEST_F(SettingsTest, DefaultRecordIsWrittenCompactlyInItsOrder) {
    EXPECT_EQ(GameSettings::Serialise(SettingsData{}),
              R"({"SoundEnabled":true,"TimerEnabled":true,"TapMoveEnabled":true,"HintsEnabled":true,"FinalAnimEnabled":true,"BgAnimEnabled":true,"ThreeFlips":false,"ChangeOrient":true,"Background":0,"CardStyle":0,"CardBack":0,"Effect":0,"Volume":1.0,"Language":"English","DeckType":0,"ScoreType":0,"AdsEnabled":true,"WinnableIndicator":false,"WindowX":0,"WindowY":0,"WindowWidth":0,"WindowHeight":0,"WindowMaximized":false,"WindowFullscreen":false})");
}

TEST_F(SettingsTest, MissingMembersKeepTheirDefaultsAndAnIntegerVolumeReads) {
    engine::Files::WriteAll(FilePath(), R"({"Volume":0,"DeckType":2,"Language":"German"})");
    const SettingsData d = Settings().ParseSettings(FilePath());
    EXPECT_EQ(d.Volume, 0.0);
    EXPECT_EQ(d.DeckType, GameType::ThreeOnThree);
    EXPECT_EQ(d.Language, "German");
    EXPECT_TRUE(d.TimerEnabled);
    EXPECT_EQ(d.CardBack, 0);
    // Raised by hand, since Save would otherwise write nothing.
    Settings().Modified = true;
    Settings().Save();
    // Save is not handed d, and the default volume is 1.0, so finding 0.0 shows that parsing
    // filled Data as well as returning the record.
    EXPECT_NE(engine::Files::ReadAll(FilePath())->find(R"("Volume":0.0)"), std::string::npos);
}

TEST_F(SettingsTest, UnreadableFilesGiveTheDefaultsAndAreKeptAside) {
    const std::string aside = FilePath() + ".bad";
    // One wrong member is enough to refuse the whole file: a string for a number, a number for a
    // bool, or 99999999999, which does not fit a 32-bit int. An array at the top and a text cut
    // off in the middle are refused too.
    for (const char* bad : {"not json", R"({"Volume":"loud"})", R"({"SoundEnabled":1})", R"({"Background":99999999999})",
                            "[1,2]", "", R"({"Language":"Eng)"}) {
        engine::Files::WriteAll(FilePath(), bad);
        // Makes Data differ from the defaults, so the check on Data below proves that it was reset
        // and not merely left alone.
        Settings().Data.CardStyle = 3;
        const SettingsData d = Settings().ParseSettings(FilePath());
        EXPECT_EQ(GameSettings::Serialise(d), GameSettings::Serialise(SettingsData{})) << bad;
        EXPECT_EQ(GameSettings::Serialise(Settings().Data), GameSettings::Serialise(SettingsData{})) << bad;
        // The player's file is not overwritten by the next save: it waits beside it.
        EXPECT_FALSE(engine::Files::Exists(FilePath())) << bad;
        // Every round uses the same name, so a newer refused file replaces the one kept before it.
        EXPECT_EQ(engine::Files::ReadAll(aside), std::optional<std::string>(bad));
    }
}

// Values of the right kind but outside what the game offers: only that member goes back to its
// default, the rest of the player's choices stay.
TEST(SettingsRanges, OutOfRangeChoicesFallBackAloneAndHugeNumbersMakeTheFileUnreadable) {
    struct Case {
        const char* text;
        std::string expected;  // the record's file text, or "" for an unreadable file
    };
    // Builds the expected text from the defaults with CardStyle 2 and one further change. The 2 is
    // not the default, so it shows that a neighbour of the bad member survived.
    const auto with = [](auto change) {
        SettingsData d;
        d.CardStyle = 2;
        change(d);
        return GameSettings::Serialise(d);
    };
    // Two limits are at work. A number that fits an int but is no valid choice resets that member
    // alone, while -2147483649, one below the smallest int, makes the text unreadable. The volume
    // is clamped to the nearer end instead: -1e300 becomes 0.0, although the default is 1.0.
    const Case cases[] = {
        {R"({"CardStyle":2,"CardBack":-2147483648})", with([](SettingsData&) {})},
        {R"({"CardStyle":2,"CardBack":2147483647})", with([](SettingsData&) {})},
        {R"({"CardStyle":2,"Effect":-2147483648,"DeckType":7,"ScoreType":-1})", with([](SettingsData&) {})},
        {R"({"CardStyle":2,"Volume":1e300})", with([](SettingsData& d) { d.Volume = 1.0; })},
        {R"({"CardStyle":2,"Volume":-1e300})", with([](SettingsData& d) { d.Volume = 0.0; })},
        {R"({"CardStyle":2,"Volume":0.25})", with([](SettingsData& d) { d.Volume = 0.25; })},
        {R"({"CardStyle":2,"CardBack":1e300})", ""},
        {R"({"CardStyle":2,"Background":-2147483649})", ""},
        {R"({"CardStyle":2,"DeckType":18446744073709551615})", ""},
    };
    for (const Case& c : cases) {
        if (c.expected.empty()) {
            // FromText reports an unreadable text by throwing; falling back to the defaults is
            // left to ParseSettings.
            EXPECT_ANY_THROW(GameSettings::FromText(c.text)) << c.text;
        } else {
            EXPECT_EQ(GameSettings::Serialise(GameSettings::FromText(c.text)), c.expected) << c.text;
        }
    }
}

TEST_F(SettingsTest, AFileThatIsNoRegularFileNeitherHangsNorLoads) {
    const std::string aside = FilePath() + ".bad";
    // mkfifo fails if anything already has that name.
    engine::Files::Delete(FilePath());
    // Opening a FIFO for plain reading waits until a writer appears, and none does here, so a
    // reader that did not check the kind of file first would hang the test.
    ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0);
    Settings().Data.CardStyle = 3;
    EXPECT_EQ(Settings().ParseSettings(FilePath()).CardStyle, 0);
    // symlink_status looks at the name itself without following a link, so this says that nothing
    // is left at the path.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(FilePath())));
    // Clears away the FIFO from the first half, so the last check can only be met by the link.
    std::filesystem::remove(aside);
    // /dev/zero never reaches an end, so reading it whole would not finish.
    std::filesystem::create_symlink("/dev/zero", FilePath());
    Settings().Data.CardStyle = 3;
    EXPECT_EQ(Settings().ParseSettings(FilePath()).CardStyle, 0);
    // The link itself was moved aside, not what it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(aside));
}

TEST_F(SettingsTest, AFreshInstallationStartsFromThePackagedCopy) {
    struct Case {
        std::string packaged;
        int cardStyle;
    };
    // The assets path is shared by the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    const std::string oldAssets = engine::Files::StreamingAssetsPath();
    const auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets);
    engine::Files::SetStreamingAssetsPath(assets.string());
    for (const Case& c : {Case{R"({"CardStyle":2})", 2}, Case{"garbage", 0}}) {
        engine::Files::WriteAll((assets / "settings.json").string(), c.packaged);
        // Both files must be gone: the first to look like a new installation, the second so that
        // the copy kept aside in this round is not mistaken for an older one.
        engine::Files::Delete(FilePath());
        engine::Files::Delete(FilePath() + ".bad");
        // Load runs as a task on the frame loop, so its result is checked only after frames have
        // been stepped.
        Settings().StartTask(Settings().Load());
        Frames(2);
        EXPECT_EQ(Settings().Data.CardStyle, c.cardStyle) << c.packaged;
        // The packaged bytes were copied unchanged: read back, or kept aside when they do not parse.
        const auto copied = engine::Files::ReadAll(FilePath());
        const auto aside = engine::Files::ReadAll(FilePath() + ".bad");
        // With the good text the copy is still at the path; with garbage it has been moved, so the
        // bytes are looked for under the .bad name.
        EXPECT_EQ(copied ? *copied : *aside, c.packaged);
        // Loading is not a change by the player, so the next Save has nothing to write.
        EXPECT_FALSE(Settings().Modified);
    }
    engine::Files::SetStreamingAssetsPath(oldAssets);
}

TEST_F(SettingsTest, SaveWritesOnlyWhenModified) {
    engine::Files::Delete(FilePath());
    Settings().Modified = false;
    // Counts the message lines, as a Save with nothing to do must not log anything either.
    const auto logged = table.messages->Lines().size();
    Settings().Save();
    EXPECT_FALSE(engine::Files::Exists(FilePath()));
    EXPECT_EQ(table.messages->Lines().size(), logged);
    Settings().TryToSetCardBack(2, nullptr);
    EXPECT_TRUE(Settings().Modified);
    Settings().Save();
    EXPECT_FALSE(Settings().Modified);
    EXPECT_EQ(Settings().ParseSettings(FilePath()).CardBack, 2);
}

TEST_F(SettingsTest, SettingTheSameBackgroundRaisesNothing) {
    int raised = 0;
    Settings().BackgroundSelected.Subscribe([&] { ++raised; });
    // Starts as true, so the false below can only come from the callback, which is called even
    // when the background stays the same.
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

// Under the Windows score rule the deal mode no longer matters: both OneOnOne and ThreeOnThree
// give "Win".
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

TEST_F(SettingsTest, EventsAndHelpers) {
    SettingsChanged unheard;
    // The result tells whether anyone was subscribed, so an event without listeners gives false.
    EXPECT_FALSE(GameSettings::RaiseEvent(unheard));
    int heard = 0;
    Settings().CardStyleSelected.Subscribe([&] { ++heard; });
    EXPECT_TRUE(GameSettings::RaiseEvent(Settings().CardStyleSelected));
    EXPECT_EQ(heard, 1);

    // The card back has no event of its own, and the callback hears before the flag goes up.
    Settings().Modified = false;
    bool modifiedWhenCalled = true;
    Settings().TryToSetCardBack(Settings().Data.CardBack + 1, [&](bool changed) {
        EXPECT_TRUE(changed);
        modifiedWhenCalled = Settings().Modified;
    });
    EXPECT_FALSE(modifiedWhenCalled);
    EXPECT_TRUE(Settings().Modified);
    Settings().TryToSetCardStyle(Settings().Data.CardStyle + 1, nullptr);
    // One from the direct raise and one from the new card style; the card back changed in between
    // added nothing.
    EXPECT_EQ(heard, 2);

    EXPECT_EQ(LocalizationManager::BoolToOnOffStr(true), LocalizationManager::GetText("on"));
    EXPECT_EQ(LocalizationManager::BoolToOnOffStr(false), LocalizationManager::GetText("off"));
    // Without this the two checks above would also pass if both keys gave the same text.
    EXPECT_NE(LocalizationManager::BoolToOnOffStr(true), LocalizationManager::BoolToOnOffStr(false));
}
