// A saved game restored into the real table, then every move undone and the stock tapped, as a
// player does after a start: where a saved stock move no game could have made once set the
// stock's cursor outside its list. Whatever the file, the table holds every card once after.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Quiet.h"
#include "app/TableScene.h"
#include "platform/files/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/scene/Scene.h"
#include "play/KlondikeController.h"
#include "play/KlondikeDeck.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "settings/GameSettings.h"
#include "table/Card.h"

namespace {
constexpr float Frame = 1.0f / 60.0f;

const std::string& DataFolder() {
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("klondike-fuzz-restore-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        klondike::SettingsData settings;
        settings.BgAnimEnabled = false;
        settings.FinalAnimEnabled = false;
        engine::Files::WriteAll((path / "settings.json").string(), klondike::GameSettings::Serialise(settings));
        return path.string();
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    engine::Files::SetPersistentDataPath(DataFolder());
    engine::KeyValueStore::SetInstance(nullptr);
    engine::RemoteConfig::SetInstance(nullptr);
    engine::Files::WriteAll(engine::Files::Join(DataFolder(), "states.json"),
                            std::string(reinterpret_cast<const char*>(data), size));
    klondike::PlayerController::ResetRunCounters();
    klondike::PlayerRating::isAssigned = false;
    engine::Scene scene;
    klondike::SceneConfig config;
    klondike::TableScene table = klondike::BuildTableScene(scene, config);
    klondike::AddTableWindows(scene, table);
    auto& c = *table.controller;
    for (int i = 0; i < 600 && !(c.IsGamePlayable && !c.IsInitInProgress()); ++i) scene.Step(Frame);
    for (int undo = 0; undo < 300 && !c.History().empty(); ++undo) {
        c.UndoLastMove();
        for (int i = 0; i < 3; ++i) scene.Step(Frame);
    }
    c.ProcessDeckClick();
    for (int i = 0; i < 30; ++i) scene.Step(Frame);
    std::array<int, 52> seen{};
    for (const auto& [name, slot] : c.Slots())
        for (const klondike::Card* card : slot->Cards()) {
            if (card->Index < 0 || card->Index >= 52) __builtin_trap();
            ++seen[static_cast<std::size_t>(card->Index)];
        }
    for (int count : seen)
        if (count != 1) __builtin_trap();
    table = {};
    return 0;
}
