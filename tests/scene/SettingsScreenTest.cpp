// The settings screen on the headless loop: what opening it shows, the changes that wait for the
// player's yes and those that apply at once, the volume's sound-off threshold, the language list
// and the hidden gesture of the developer mode.
#include <array>

#include "platform/files/Files.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerRating.h"
#include "scene/TableFixture.h"
#include "screens/ButtonSwitch.h"
#include "lang/LocalizationManager.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

struct SettingsScreenTest : TableFixture {
    GameSettings& S() { return *table.settings; }
    int raised = 0;
    void SetUp() override {
        StartGame();
        // Subscribed after StartGame, so nothing raised while the game starts is counted and a
        // test begins with raised at zero.
        for (SettingsChanged* e : {&S().DeckTypeChanged, &S().ScoreTypeChanged, &S().TimerEnableChanged,
                                   &S().ThreeDecksEnabledChanged, &S().TapMoveEnabledChanged, &S().HintsEnabledChanged,
                                   &S().FinalAnimEnabledChanged, &S().BgAnimEnabledChanged, &S().BackgroundSelected,
                                   &S().CardStyleSelected})
            e->Subscribe([this] { ++raised; });
    }
    void Open() {
        S().Show();
        Frames(70);
    }
    // The player's tap on a toggle.
    void Tap(engine::Toggle* t) { t->OnPointerClick({}); }
    // A file that cannot be read gives an empty text, so a search for a member fails the check
    // instead of dereferencing an empty optional.
    std::string SavedFile() { return engine::Files::ReadAll((dataDir / "settings.json").string()).value_or(""); }
};

TEST_F(SettingsScreenTest, OpeningShowsTheRecordRaisesNothingAndCoversThePausedTable) {
    // Written straight into the record, past the controls. Show must then set the controls from it
    // without going through the path of a player's change, which would raise events or ask.
    S().Data.TimerEnabled = false;
    S().Data.HintsEnabled = false;
    S().Data.DeckType = GameType::OneOnThree;
    S().Data.Volume = 0.4;
    Open();
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(S().IsShown());
    EXPECT_FALSE(S().btnTimerSwitch->State());
    EXPECT_FALSE(S().btnHintSwitch->State());
    EXPECT_TRUE(S().btnTapMoveSwitch->State());
    EXPECT_EQ(S().btnTimerSwitch->label->text, LocalizationManager::GetText("off"));
    // The toggles stand in the order of the enum: OneOnThree is 1, so index 1 is on.
    EXPECT_TRUE(S().deckTypeToggles[1]->IsOn());
    EXPECT_FALSE(S().deckTypeToggles[0]->IsOn());
    EXPECT_TRUE(S().scoreTypeToggles[0]->IsOn());
    // The slider holds a float and the record was given the double 0.4, which are not exactly
    // equal, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(S().soundScroll->Value(), 0.4f);
    EXPECT_EQ(S().languagesDropdown->Options().size(), LocalizationManager::AvailableLanguages().size());
    EXPECT_EQ(S().languagesDropdown->Value(), LocalizationManager::CurrentLangId());
    EXPECT_TRUE(Controller().IsGamePaused);
    EXPECT_FALSE(Controller().isObjectsVisible);

    // Pausing and the table's visibility come back within Hide itself, before any frame is
    // stepped; only the screen's own objects need the frames below to go inactive.
    S().Hide();
    EXPECT_FALSE(Controller().IsGamePaused);
    EXPECT_TRUE(Controller().isObjectsVisible);
    Frames(20);
    EXPECT_FALSE(S().languagesDropdown->IsActiveAndEnabled());  // the screen went when it had shrunk
}

// The timed rule dictates the deal: one yes changes the score rule, the deal mode and the passes
// together, yet raises a single one of the counted events.
TEST_F(SettingsScreenTest, TimedScoringConfirmedPlaysThreeCardsWithThreePassesAndGreysBoth) {
    Open();
    Tap(S().scoreTypeToggles[1]);
    ASSERT_TRUE(QuestionOpen());
    EXPECT_EQ(QuestionText(), LocalizationManager::GetText("deckChangedQuestion"));
    Answer(true);
    EXPECT_EQ(S().Data.ScoreType, ScoreType::Windows);
    EXPECT_EQ(S().Data.DeckType, GameType::ThreeOnThree);
    EXPECT_TRUE(S().Data.ThreeFlips);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(S().IsShown());
    EXPECT_NE(SavedFile().find(R"("ThreeFlips":true)"), std::string::npos);
    // The controller answered with a new game of three cards.
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsDealingInProgress; }));
    EXPECT_EQ(Controller().Deck()->DeckType(), GameType::ThreeOnThree);

    Open();
    for (auto* t : S().deckTypeToggles) EXPECT_FALSE(t->IsInteractable());
    EXPECT_TRUE(S().deckTypeToggles[2]->IsOn());
    // Locked and off are different things: the switch takes no change while the timed rule holds,
    // but still shows the three passes as on.
    EXPECT_FALSE(S().btnThreeDecksSwitch->Active());
    EXPECT_TRUE(S().btnThreeDecksSwitch->State());
    // Greyed-out toggles take no tap.
    Tap(S().deckTypeToggles[0]);
    // Tap calls the click handler directly, so the refusal has to come from the toggle and not
    // from the way clicks are routed.
    EXPECT_FALSE(QuestionOpen());

    // Going back to standard scoring only unlocks the controls. The three-card deal and three
    // passes that the timed rule brought stay as they are.
    Tap(S().scoreTypeToggles[0]);
    Answer(true);
    EXPECT_EQ(S().Data.ScoreType, ScoreType::Standard);
    EXPECT_EQ(S().Data.DeckType, GameType::ThreeOnThree);
    EXPECT_TRUE(S().Data.ThreeFlips);
    Open();
    for (auto* t : S().deckTypeToggles) EXPECT_TRUE(t->IsInteractable());
    EXPECT_TRUE(S().btnThreeDecksSwitch->Active());
}

// The cases share one opening of the screen, so each relies on the one before having been fully
// undone and on a no leaving the screen open, where a yes closes it.
TEST_F(SettingsScreenTest, ANoRestoresTheControlAndChangesNothing) {
    struct Case {
        const char* what;
        // Both functions take the fixture as an argument because the lambdas in the table capture
        // nothing.
        std::function<void(SettingsScreenTest&)> change;
        std::function<bool(SettingsScreenTest&)> restored;
    };
    const Case cases[] = {
        {"timer", [](SettingsScreenTest& t) { t.S().btnTimerSwitch->ChangeState(); },
         [](SettingsScreenTest& t) { return t.S().btnTimerSwitch->State() && t.S().Data.TimerEnabled; }},
        {"three passes", [](SettingsScreenTest& t) { t.S().btnThreeDecksSwitch->ChangeState(); },
         [](SettingsScreenTest& t) { return !t.S().btnThreeDecksSwitch->State() && !t.S().Data.ThreeFlips; }},
        {"deal mode", [](SettingsScreenTest& t) { t.Tap(t.S().deckTypeToggles[2]); },
         [](SettingsScreenTest& t) {
             // The old toggle must be on again and the tapped one off, since the tap had already
             // moved the mark before the question was answered.
             return t.S().deckTypeToggles[0]->IsOn() && !t.S().deckTypeToggles[2]->IsOn() &&
                    t.S().Data.DeckType == GameType::OneOnOne;
         }},
        {"score rule", [](SettingsScreenTest& t) { t.Tap(t.S().scoreTypeToggles[1]); },
         [](SettingsScreenTest& t) {
             // The deal toggles are checked too, because the timed rule would have greyed them.
             return t.S().scoreTypeToggles[0]->IsOn() && t.S().Data.ScoreType == ScoreType::Standard &&
                    t.S().deckTypeToggles[0]->IsInteractable();
         }},
    };
    Open();
    for (const Case& c : cases) {
        c.change(*this);
        ASSERT_TRUE(QuestionOpen()) << c.what;
        Answer(false);
        Frames(10);
        EXPECT_TRUE(c.restored(*this)) << c.what;
        EXPECT_TRUE(S().IsShown()) << c.what;
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(SettingsScreenTest, AConfirmedDealModeResetsTheStageAndAnnouncesIt) {
    // Any stage other than 1 will do here, so that the reset to 1 can be seen.
    PlayerRating::SetPlayerStage(4);
    int deckChanges = 0;
    S().DeckTypeChanged.Subscribe([&] { ++deckChanges; });
    Open();
    Tap(S().deckTypeToggles[1]);
    Answer(true);
    EXPECT_EQ(S().Data.DeckType, GameType::OneOnThree);
    EXPECT_EQ(PlayerRating::PlayerStage(), 1);
    EXPECT_EQ(deckChanges, 1);
    EXPECT_FALSE(S().IsShown());
}

TEST_F(SettingsScreenTest, TheVolumeTurnsSoundOffAtOrBelowATenthAndIsSavedAtOnce) {
    struct Case {
        float volume;
        bool sound;
    };
    Open();
    // The expected values alternate, so from the second case on a flag left over from the case
    // before cannot pass. The edge is narrow: 0.1f widened to a double is about 0.1000000015,
    // slightly over a tenth, and must still count as off.
    for (const Case& c : {Case{0.1f, false}, Case{0.11f, true}, Case{0.0f, false}, Case{1.0f, true}}) {
        S().soundScroll->SetValue(c.volume);
        EXPECT_EQ(S().Data.SoundEnabled, c.sound) << c.volume;
        EXPECT_FALSE(S().Modified) << "saved at once";
        EXPECT_EQ(S().ParseSettings((dataDir / "settings.json").string()).Volume, S().Data.Volume) << c.volume;
    }
    // The comma in the searched text matters: a float widened without rounding would be written as
    // 0.10000000149 and a search for 0.1 alone would still find it.
    S().soundScroll->SetValue(0.1f);
    EXPECT_NE(SavedFile().find(R"("Volume":0.1,)"), std::string::npos) << SavedFile();
}

TEST_F(SettingsScreenTest, ImmediateSwitchesApplyAndAnnounceWithoutAQuestion) {
    Open();
    S().btnHintSwitch->ChangeState();
    S().btnTapMoveSwitch->ChangeState();
    S().btnFinalAnimSwitch->ChangeState();
    S().btnBgAnimSwitch->ChangeState();
    S().btnChangeOrientation->ChangeState();
    S().btnWinnableSwitch->ChangeState();
    EXPECT_FALSE(QuestionOpen());
    EXPECT_TRUE(S().Data.WinnableIndicator);
    EXPECT_FALSE(S().Data.HintsEnabled);
    EXPECT_FALSE(S().Data.TapMoveEnabled);
    // Animations and the win celebration start off in these tests.
    EXPECT_TRUE(S().Data.FinalAnimEnabled);
    EXPECT_TRUE(S().Data.BgAnimEnabled);
    EXPECT_FALSE(S().Data.ChangeOrient);
    // Six switches were changed but four events counted: hints, tap move and the two animations.
    // The orientation and the winnable indicator are not among the events subscribed in SetUp.
    EXPECT_EQ(raised, 4);
    S().Hide();
    EXPECT_NE(SavedFile().find(R"("ChangeOrient":false)"), std::string::npos);
    EXPECT_NE(SavedFile().find(R"("WinnableIndicator":true)"), std::string::npos);
}

TEST_F(SettingsScreenTest, TheLanguageListChangesTheLanguageAndReopensOnIt) {
    Open();
    const auto& languages = LocalizationManager::AvailableLanguages();
    int italian = -1;
    // The dropdown's value is a position in this list, so the index is looked up by name rather
    // than fixed.
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].first == "Italian") italian = static_cast<int>(i);
    // Stops the test here, as -1 would otherwise go on to the dropdown and be used as an index at
    // the end.
    ASSERT_GE(italian, 0);
    S().languagesDropdown->SetValue(italian);
    EXPECT_EQ(S().Data.Language, "Italian");
    EXPECT_EQ(LocalizationManager::CurrentLangId(), italian);
    EXPECT_EQ(S().btnTimerSwitch->label->text, LocalizationManager::GetText("on"));
    // The comparison above would also hold if neither text had changed; this one shows that the
    // open screen was really translated.
    EXPECT_NE(S().btnTimerSwitch->label->text, "On");
    S().Hide();
    EXPECT_NE(SavedFile().find(R"("Language":"Italian")"), std::string::npos);
    Frames(20);
    Open();
    EXPECT_EQ(S().languagesDropdown->Value(), italian);
    // The first of the pair is the name kept in the record, the second the text shown to the
    // player.
    EXPECT_EQ(S().languagesDropdown->captionText->text, languages[static_cast<std::size_t>(italian)].second);
}

TEST_F(SettingsScreenTest, TheHiddenGestureFlipsTheDeveloperModeOnlyWithTheExactCounts) {
    std::vector<bool> announced;
    S().DeveloperModeChanged.Subscribe([&](bool on) { announced.push_back(on); });
    // One complete opening of the screen with the given number of presses; the frames after Hide
    // let it finish closing before the next round.
    auto play = [this](int rotation, int final, int tap) {
        Open();
        for (int i = 0; i < rotation; ++i) S().btnChangeOrientation->ChangeState();
        for (int i = 0; i < final; ++i) S().btnFinalAnimSwitch->ChangeState();
        for (int i = 0; i < tap; ++i) S().btnTapMoveSwitch->ChangeState();
        S().Hide();
        Frames(20);
    };
    const auto code = S().developerModeCode;
    play(code[0], code[1], code[2]);
    EXPECT_TRUE(PlayerController::DebugMenuEnabled());
    play(code[0], code[1], code[2] + 1);
    EXPECT_TRUE(PlayerController::DebugMenuEnabled());
    // The counts of one opening do not carry into the next.
    play(code[0], code[1], 0);
    // Together with the round before, this adds up to the exact counts, so a counter that was not
    // reset on opening would flip the mode here.
    play(0, 0, code[2]);
    EXPECT_TRUE(PlayerController::DebugMenuEnabled());
    play(code[0], code[1], code[2]);
    EXPECT_FALSE(PlayerController::DebugMenuEnabled());
    // Five rounds, two announcements: the exact rounds switch the mode on and then off, and the
    // others stay silent.
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

}  // namespace
