#pragma once
// The real table components on the headless loop, with the stand-in services.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/TableScene.h"
#include "platform/files/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Log.h"
#include "platform/scene/Scene.h"
#include "platform/audio/FakeAudioDevice.h"
#include "play/KlondikeController.h"
#include "platform/store/KeyValueStore.h"
#include "platform/remote/RemoteConfig.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"
#include "platform/ui/Text.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"
#include "effects/SoundManager.h"
#include "progress/BasicLog.h"
#include "solver/DealFile.h"

namespace klondike::testing {

constexpr float Frame = 1.0f / 60.0f;

// The first deal of a shipped deal file (its name under Shuffles), or an empty entry without one.
inline solver::DealEntry FirstShippedDeal(const std::string& file) {
    const auto text = engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/" + file);
    const auto parsed = solver::ParseDealFile(text.value_or(""));
    return parsed.deals.empty() ? solver::DealEntry{} : parsed.deals.front();
}

struct TableFixture : ::testing::Test {
    // The start-up messages are read from the message handler; the log need not repeat them.
    TableFixture() { engine::Log::SetMinimumLevel(engine::LogLevel::Warning); }
    engine::FakeAudioInstall audio;  // before the scene, so that the scene's voices go back to it
    engine::Scene scene;
    SceneConfig config;
    TableScene table;

    // A data folder of this test's own, with the settings file that `before` shaped.
    std::filesystem::path dataDir;
    ~TableFixture() override {
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }
    void Build(const std::function<void(SettingsData&)>& before = {}) {
        static int counter = 0;
        dataDir = std::filesystem::temp_directory_path() /
                  ("klondike-scene-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        engine::Files::SetPersistentDataPath(dataDir.string());
        SettingsData settings;
        if (before) before(settings);
        engine::Files::WriteAll((dataDir / "settings.json").string(), GameSettings::Serialise(settings));
        // A fresh install: an empty store in memory, no remote values, nothing assigned yet.
        engine::KeyValueStore::SetInstance(nullptr);
        engine::RemoteConfig::SetInstance(nullptr);
        PlayerController::ResetRunCounters();
        PlayerRating::isAssigned = false;
        // The start-up reads the file back, as the game does.
        table = BuildTableScene(scene, config);
        AddTableWindows(scene, table);
    }
    void Frames(int n, float dt = Frame) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
    // Runs frames until the condition holds; false if it never did within the limit.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600, float dt = Frame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            scene.Step(dt);
        }
        return condition();
    }
    // Start-up and the first deal, animations (the win celebration too) off unless asked for.
    void StartGame(bool animated = false) {
        Build([animated](SettingsData& d) {
            d.BgAnimEnabled = animated;
            d.FinalAnimEnabled = animated;
        });
        ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    }
    KlondikeController& Controller() { return *table.controller; }

    // The one-shot sounds the device was asked for since the last ClearSounds, by sound id
    // (the file "sounds/N.wav" is sound N - 1), with the volume and rate it got.
    struct PlayedSound {
        int id;
        float volume;
        float pitch;
    };
    std::vector<PlayedSound> SoundsPlayed() {
        std::vector<PlayedSound> played;
        for (const auto& p : audio.Device().plays) {
            int number = 0;
            if (p.loop || std::sscanf(p.clipName.c_str(), "sounds/%d.wav", &number) != 1) continue;
            played.push_back({number - 1, p.volume, p.rate});
        }
        return played;
    }
    void ClearSounds() { audio.Device().plays.clear(); }

    // The yes/no question of the table.
    DialogController& Question() { return *table.layout->dialog; }
    bool QuestionOpen() { return Question().Ready(); }
    std::string QuestionText() { return Question().message->text; }
    std::string ButtonText(bool yes) {
        return (yes ? Question().yes : Question().no)->GetComponentInChildren<engine::Text>()->text;
    }
    void Answer(bool yes) { Question().Finish(yes); }
    FinishWindowController& Finish() { return *table.layout->finishWindow; }
};

}  // namespace klondike::testing

namespace klondike::testing {

// Card index from suit (0 diamonds, 1 hearts, 2 clubs, 3 spades) and value (0 Two … 11 King, 12 Ace).
constexpr int Ix(int suit, int value) { return suit * 13 + value; }
constexpr int Ace = 12, King = 11, Queen = 10, Jack = 9, Ten = 8, Nine = 7, Three = 1, Two = 0;
constexpr int D = 0, H = 1, C = 2, S = 3;

// A started table whose slots can be emptied and filled with chosen cards.
struct ArrangedTable : TableFixture {
    Card* C_(int index) { return table.cards->CardIndexToRef(index); }
    KlondikeCardStack* Column(int i) { return Controller().Stacks()[static_cast<std::size_t>(i)]; }
    KlondikeSlot* Foundation(int i) { return Controller().Foundation()[static_cast<std::size_t>(i)]; }
    void ClearTable() {
        for (auto& [name, slot] : Controller().Slots()) slot->Clear();
    }
    // Puts cards into a column bottom first; `faceUpFrom` is the first face-up position.
    void FillColumn(int column, const std::vector<int>& cards, int faceUpFrom) {
        auto* stack = Controller().Stacks()[static_cast<std::size_t>(column)];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            Card* c = C_(cards[i]);
            c->SetSide(static_cast<int>(i) < faceUpFrom, false, 0, -1);
            stack->AddCard(c, false, 0);
        }
    }
    // Puts face-down cards into the stock in deal order (position 0 turned first).
    void FillStock(const std::vector<int>& cards) {
        auto* deck = Controller().Deck();
        deck->isReady = false;
        for (int c : cards) deck->AddCard(C_(c), false, 0);
        deck->isReady = true;
    }
    void FillFoundation(int index, const std::vector<int>& cards) {
        for (int c : cards) {
            C_(c)->SetSide(false, false, 0, -1);
            Controller().Foundation()[static_cast<std::size_t>(index)]->AddCard(C_(c), false, 0);
        }
    }
};

}  // namespace klondike::testing

#include "platform/scene/Camera.h"
#include "platform/system/Screen.h"
#include "platform/input/Touches.h"

namespace klondike::testing {

// A table seen through a camera, with a finger that can press, drag and lift.
struct TouchTable : ArrangedTable {
    engine::Camera* camera = nullptr;
    void SetUpTouch() {
        engine::Screen::SetSize(1080, 1920);
        auto& object = scene.CreateObject("Main Camera");
        camera = &object.AddComponent<engine::Camera>();
        camera->aspect = 1080.0f / 1920.0f;
        Controller().mainCamera = camera;
        table.layout->tableCamera = camera;
        table.layout->Layout();
        engine::Input::Mutable().touches.clear();
    }
    void TearDown() override { engine::Input::Mutable().touches.clear(); }
    void TouchAt(engine::Vec3 world) {
        engine::Touch t;
        t.position = camera->WorldToScreenPoint(world, engine::Screen::Size());
        engine::Input::Mutable().touches = {t};
    }
    void Press(Card* card, engine::Vec3 at) {
        TouchAt(at);
        card->OnPointerDown({});
    }
    void Press(Card* card) { Press(card, card->Object().Position()); }
    // Carries the pressed group so that its root ends at `to`, then lifts the finger.
    void DragTo(Card* card, engine::Vec3 to) {
        const engine::Vec3 from = card->Object().Position();
        Press(card, from);
        TouchAt(to);
        Frames(1);
        card->OnPointerUp({});
    }
    void Tap(Card* card) {
        Press(card);
        card->OnPointerUp({});
    }
};

}  // namespace klondike::testing
