#pragma once
// The real table components on the headless loop, with the stand-in services.
#include <gtest/gtest.h>

#include <functional>

#include "app/TableScene.h"
#include "platform/Scene.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "table/CardManager.h"
#include "ui/GameSettings.h"
#include "ui/UILayout.h"
#include "effects/SoundManager.h"

namespace klondike::testing {

constexpr float Frame = 1.0f / 60.0f;

struct TableFixture : ::testing::Test {
    engine::Scene scene;
    SceneConfig config;
    TableScene table;

    // Builds the scene; `before` runs on the settings before the first frame.
    void Build(const std::function<void(SettingsData&)>& before = {}) {
        PlayerController::ResetForTests();
        table = BuildTableScene(scene, config);
        if (before) before(table.settings->Data);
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
    // Start-up and the first deal, animations off unless asked for.
    void StartGame(bool animated = false) {
        Build([animated](SettingsData& d) { d.BgAnimEnabled = animated; });
        ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    }
    KlondikeController& Controller() { return *table.controller; }
};

}  // namespace klondike::testing
