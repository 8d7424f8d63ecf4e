// The sound manager on the real table: the one-shot sounds through the device's voice pool, the
// melody, the background loops, the settings and the advertisement pause.
#include <set>

#include "scene/TableFixture.h"
#include "services/AdsManager.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
// Plays sounds through the real sound manager and reads back what the fake audio device was asked
// to do. The fixture starts a whole table and then clears the recorded plays, so a test sees just
// the sounds it caused; one-shots are read as a list in playing order, loops are looked up by clip
// name. Pauses are driven by raising the advertisement events. The last test needs no table and
// makes a bare manager in its own scene to look at loading. The array holds the expected pitch of
// the melody's thirty notes.
constexpr float Melody[30] = {0.95f, 0.95f, 1.01f, 1.12f, 1.12f, 1.01f, 0.95f, 0.86f, 0.76f, 0.76f,
                              0.86f, 0.95f, 0.95f, 0.86f, 0.86f, 0.95f, 0.95f, 1.01f, 1.12f, 1.12f,
                              1.01f, 0.95f, 0.86f, 0.76f, 0.76f, 0.86f, 0.95f, 0.86f, 0.76f, 0.76f};
}  // namespace

struct SoundTest : TableFixture {
    SoundManager& Sound() { return *table.sound; }
    SettingsData& Settings() { return GameSettings::Instance().Data; }
    void SetUp() override {
        StartGame();
        // Drops whatever the start-up played, since the tests count sounds from zero.
        ClearSounds();
    }
    // Ends a pause that a test left open by raising AdStarted without its counterpart.
    void TearDown() override { AdsManager::AdFinished.Raise(); }
    std::vector<float> Rates() {
        std::vector<float> rates;
        for (const auto& s : SoundsPlayed()) rates.push_back(s.pitch);
        return rates;
    }
    // The audio sources the sound manager made for background sounds.
    std::size_t SourcesMade() { return Sound().Object().Children().size(); }
    // Returns a pointer into the device's own list, or null when no such loop is running. The
    // three flags are needed because a source that was stopped or released can still be listed.
    const engine::FakeAudioDevice::Source* LoopPlaying(const std::string& clip) {
        auto& device = audio.Device();
        for (const auto& s : device.sources)
            if (s.alive && s.playing && s.loop && device.clips[s.clip].name == clip) return &s;
        return nullptr;
    }
};

TEST_F(SoundTest, TheMelodyWrapsAfterItsLastNoteAndRestartsOnReset) {
    ASSERT_EQ(Sound().SongCursor(), 0) << "a new game starts the melody";
    // One note more than the melody has, so that note 30 must wrap to Melody[0].
    for (int i = 0; i < 31; ++i) Sound().PlaySongNote();
    const auto played = SoundsPlayed();
    ASSERT_EQ(played.size(), 31u);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(played[i].id, 8);
        EXPECT_FLOAT_EQ(played[i].volume, 0.4f);
        EXPECT_FLOAT_EQ(played[i].pitch, Melody[i % 30]) << "note " << i;
    }
    // Thirty notes bring the cursor back to 0 and the 31st moves it to 1.
    EXPECT_EQ(Sound().SongCursor(), 1);

    ClearSounds();
    Sound().PlaySongNote();
    Sound().PlaySongNote();  // the next note would be the fourth
    // After Melody[1] and Melody[2] the cursor stands at 3. Going on would give 1.12, the reset
    // gives 0.95.
    Sound().ResetSongCursor();
    Sound().PlaySongNote();
    Sound().PlaySongNote();
    Sound().PlaySongNote();
    EXPECT_EQ(Rates(), (std::vector<float>{Melody[1], Melody[2], Melody[0], Melody[1], Melody[2]}));
}

TEST_F(SoundTest, TheSettingsSwitchAndVolumeCountAtTheMomentASoundPlays) {
    Settings().Volume = 0.5;
    // The device gets the product of both volumes, 0.5 x 0.8 = 0.4, while the pitch passes
    // unchanged.
    Sound().PlaySound(SoundId::Drop, 0.8f, 1.04f);
    Settings().SoundEnabled = false;
    Sound().PlaySound(SoundId::Drop, 1, 1);
    // Makes no sound but still moves the cursor from 0 to 1.
    Sound().PlaySongNote();
    Sound().PlayBackgroundSound(2, 0.7f, "applause");
    EXPECT_EQ(Sound().SongCursor(), 1) << "the melody goes on while the sound is off";
    Settings().SoundEnabled = true;
    Settings().Volume = 1;
    Sound().PlaySongNote();

    const auto played = SoundsPlayed();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].id, 5);
    EXPECT_FLOAT_EQ(played[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.04f);
    EXPECT_EQ(played[1].id, 8);
    EXPECT_FLOAT_EQ(played[1].pitch, Melody[1]) << "the second note, the first fell silent";

    const auto* applause = LoopPlaying("sounds/background/applause.wav");
    ASSERT_NE(applause, nullptr) << "background sounds ignore the switch";
    for (const auto& play : audio.Device().plays) {
        // The list also holds the one-shots, whose volumes are checked above. The settings' volume
        // was 0.5 when the loop started, so applying it would have given 0.35 instead of 0.7.
        if (!play.loop) continue;
        EXPECT_FLOAT_EQ(play.volume, 0.7f) << "and the settings' volume";
    }
}

TEST_F(SoundTest, AdvertisementsSilenceOneShotsIncludingDelayedOnesThatFallInside) {
    Sound().PlaySound(SoundId::TurnCard, 0.5f, 1.0f, 0.2f);  // due inside the advertisement
    Sound().PlaySound(SoundId::PickUp, 0.5f, 1.0f, 1.0f);  // due after it
    // Three frames are 0.05 s, so the advertisement begins before the first delay of 0.2 s is
    // over. It lasts 30 frames, to about 0.55 s, and the 60 frames after it reach past the second
    // delay of 1 s.
    Frames(3);
    AdsManager::AdStarted.Raise();
    EXPECT_TRUE(Sound().IsPaused());
    Sound().PlaySound(SoundId::Drop, 1, 1);
    Sound().PlaySongNote();
    Sound().PlayBackgroundSound(1, 0.3f, "fireworks");
    Frames(30);
    AdsManager::AdFinished.Raise();
    Sound().PlaySound(SoundId::FlipUp, 0.5f, 1);
    Frames(60);

    std::vector<int> ids;
    for (const auto& s : SoundsPlayed()) ids.push_back(s.id);
    // In playing order: FlipUp right after the advertisement, then the delayed PickUp. TurnCard
    // fell due during the pause and is dropped, not made up for later.
    EXPECT_EQ(ids, (std::vector<int>{6, 4}));
    EXPECT_NE(LoopPlaying("sounds/background/fireworks.wav"), nullptr) << "background sounds play on";
    // The note asked for during the pause was silent but moved the melody on.
    EXPECT_EQ(Sound().SongCursor(), 1);
}

TEST_F(SoundTest, ADisabledManagerNoLongerFollowsTheAdvertisements) {
    // Disabling takes the manager off the advertisement events and enabling puts it back, so only
    // the second AdStarted pauses it.
    Sound().SetEnabled(false);
    AdsManager::AdStarted.Raise();
    EXPECT_FALSE(Sound().IsPaused());
    Sound().SetEnabled(true);
    AdsManager::AdStarted.Raise();
    EXPECT_TRUE(Sound().IsPaused());
}

TEST_F(SoundTest, OnlyTheFourteenSoundIdsPlay) {
    struct Case {
        int id;
        bool plays;
    };
    // Both edges of the valid range 0..13 with their outer neighbours, and one id far outside.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{13, true}, Case{14, false}, Case{1000, false}}) {
        ClearSounds();
        Sound().PlaySound(static_cast<SoundId>(c.id), 1, 1);
        const auto played = SoundsPlayed();
        ASSERT_EQ(played.size(), c.plays ? 1u : 0u) << c.id;
        if (c.plays) {
            EXPECT_EQ(played[0].id, c.id);
        }
    }
    for (int id : {-1, 3, 99}) Sound().PlayBackgroundSound(id, 1, "loop " + std::to_string(id));
    EXPECT_TRUE(Sound().BackgroundSoundNames().empty()) << "background ids are 0..2";
    EXPECT_EQ(audio.Device().LoopingSources(), 0);
}

TEST_F(SoundTest, ABackgroundSoundStartedTwiceKeepsOneSourceAndStopsOnce) {
    Sound().PlayBackgroundSound(2, 1, "applause");
    Sound().PlayBackgroundSound(2, 0.2f, "applause");
    EXPECT_EQ(audio.Device().LoopingSources(), 1);
    EXPECT_EQ(SourcesMade(), 1u);
    // The last recorded play is still the first request with volume 1, so the second one never
    // reached the device.
    EXPECT_FLOAT_EQ(audio.Device().plays.back().volume, 1) << "the playing one is not changed";
    EXPECT_EQ(Sound().BackgroundSoundNames(), std::vector<std::string>{"applause"});

    Sound().StopBackgroundSound("applause");
    // Stopping a sound that has already stopped, or a name that was never used, has no effect.
    Sound().StopBackgroundSound("applause");
    Sound().StopBackgroundSound("never started");
    EXPECT_EQ(audio.Device().LoopingSources(), 0);
    EXPECT_TRUE(Sound().BackgroundSoundNames().empty());
}

TEST_F(SoundTest, AFreeSourceIsReusedOnlyWhenAnotherIsFreeToo) {
    Sound().PlayBackgroundSound(0, 0.03f, "bubbleBg");
    // Read at once, because the next play appends its own entry to the list.
    const int firstFreed = audio.Device().plays.back().source;
    Sound().PlayBackgroundSound(1, 0.3f, "fireworks");
    Sound().StopBackgroundSound("bubbleBg");
    // Only the bubbleBg source is free here, so a third one is made. After fireworks stops two are
    // free, and bubbleBg gets its old source back without a fourth.
    Sound().PlayBackgroundSound(2, 1, "applause");
    EXPECT_EQ(SourcesMade(), 3u) << "one free source makes a new one";

    Sound().StopBackgroundSound("fireworks");
    Sound().PlayBackgroundSound(0, 0.03f, "bubbleBg");
    EXPECT_EQ(SourcesMade(), 3u) << "of two free sources the first is taken";
    EXPECT_EQ(audio.Device().plays.back().source, firstFreed);
    EXPECT_EQ(audio.Device().LoopingSources(), 2);
}

TEST_F(SoundTest, ABusyPoolGivesTheOldestVoiceToTheNewSound) {
    // The ten voices are busy until the fake device lets them end.
    for (int i = 0; i < 10; ++i) Sound().PlaySound(static_cast<SoundId>(i), 1, 1);
    // A reference to the device's live list, so back() below is the newest sound each time.
    const auto& plays = audio.Device().plays;
    std::set<int> voices;
    for (const auto& p : plays) voices.insert(p.source);
    EXPECT_EQ(voices.size(), 10u);
    const int oldest = plays.front().source;
    Sound().PlaySound(SoundId::BubblePop, 1, 1);
    EXPECT_EQ(plays.back().source, oldest);
    // Frees the fifth voice. Without a finished voice the next sound would take over the oldest
    // one still running.
    audio.Device().Finish(plays[4].source);
    Sound().PlaySound(SoundId::Explosion, 1, 1);
    EXPECT_EQ(plays.back().source, plays[4].source) << "a voice that has finished comes first";
}

// The sound manager on its own, before the start-up has loaded anything.
TEST(SoundManagerLoading, NothingPlaysBeforeTheSoundsAreLoadedAndTheyLoadOnce) {
    // Declared before the scene, so it is destroyed after it and the scene's voices still have a
    // device to go back to.
    engine::FakeAudioInstall audio;
    engine::Scene scene;
    auto& sound = scene.CreateObject("sound").AddComponent<SoundManager>();
    sound.PlaySound(SoundId::Drop, 1, 1);
    EXPECT_TRUE(audio.Device().plays.empty());

    bool called = false;
    sound.StartTask(sound.LoadSounds([&called] { called = true; }));
    // Loading may take several frames; the limit of 20 keeps a callback that never comes from
    // hanging the test.
    for (int i = 0; i < 20 && !called; ++i) scene.Step(1.0f / 60);
    ASSERT_TRUE(called);
    EXPECT_EQ(audio.Device().clips.size(), 14u);
    EXPECT_EQ(audio.Device().clips.front().name, "sounds/1.wav");
    EXPECT_EQ(audio.Device().clips.back().name, "sounds/14.wav");

    called = false;
    sound.StartTask(sound.LoadSounds([&called] { called = true; }));
    // No frame is stepped in between, so the callback comes from within StartTask.
    EXPECT_TRUE(called) << "a second load only calls back";
    EXPECT_EQ(audio.Device().clips.size(), 14u);
    sound.PlaySound(SoundId::Drop, 1, 1);
    // Exactly one play: the Drop asked for before loading was discarded and not kept for later.
    ASSERT_EQ(audio.Device().plays.size(), 1u);
    // File numbers are one above the ids, so Drop, id 5, plays file 6.
    EXPECT_EQ(audio.Device().plays[0].clipName, "sounds/6.wav");
}
