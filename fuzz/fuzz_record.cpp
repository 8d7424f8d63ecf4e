// The stored numbers behind the statistics, the rating, the player record and the allowances:
// any values a damaged or hand-edited store holds, then a game's worth of what changes them.
// Sums that overflow or conversions out of range stop the run (UndefinedBehaviorSanitizer).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Quiet.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/scene/Scene.h"
#include "progress/KlondikeStatistics.h"
#include "progress/PlayerController.h"
#include "progress/PlayerKeys.h"
#include "progress/PlayerRating.h"
#include "services/HintCountForAds.h"
#include "settings/GameSettings.h"

namespace {
using klondike::KlondikeStatistics;
using Keys = klondike::Constants::Player;

// Every stored number a game changes, with the per-type statistics of the current game type.
std::vector<std::string> NumberKeys() {
    const std::string type = klondike::GameSettings::TypePrefix();
    return {Keys::UndosRemaining, Keys::ShuffleDifficulty, Keys::ShufflesInCollection, Keys::CurrentShuffleNumber,
            Keys::TotalGames, Keys::GamesToWin, Keys::TotalWins, Keys::TotalLoses, Keys::TotalResets,
            Keys::DatabaseId, klondike::PlayerRating::RatingPointsKey, klondike::PlayerRating::RatingPointsV2Key,
            klondike::PlayerRating::PlayerStageKey, klondike::HintCountForAds::PLAYER_PREFS_KEY,
            KlondikeStatistics::GAMES_TODAY_KEY, KlondikeStatistics::WINS_TODAY_KEY,
            std::string(KlondikeStatistics::GAMES_KEY) + type, std::string(KlondikeStatistics::WINS_KEY) + type,
            std::string(KlondikeStatistics::WIN_PRC_KEY) + type, std::string(KlondikeStatistics::AVG_SCORE_KEY) + type};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    // The settings the statistics and the allowance ask for (the game type, the counters), as the
    // table has them.
    static engine::Scene settingsScene;
    static const bool settingsMade = [] {
        settingsScene.CreateObject("Settings").AddComponent<klondike::GameSettings>();
        return true;
    }();
    (void)settingsMade;
    static const std::vector<std::string> keys = NumberKeys();
    engine::KeyValueStore::SetInstance(std::make_unique<engine::MemoryKeyValueStore>());
    auto& store = engine::KeyValueStore::Instance();
    std::size_t at = 0;
    auto next = [&]() -> std::int32_t {
        std::int32_t v = 0;
        if (at + 4 <= size) std::memcpy(&v, data + at, 4);
        at += 4;
        return v;
    };
    for (const std::string& key : keys) store.SetInt(key, next());
    store.SetFloat(klondike::PlayerRating::PlayerRandomInInkWlKey, static_cast<float>(next()));
    const int score = next();
    const std::uint32_t choices = static_cast<std::uint32_t>(next());

    using klondike::PlayerRating;
    for (auto c : {klondike::GamePointsCase::Win, klondike::GamePointsCase::Lose, klondike::GamePointsCase::UndoMove,
                   klondike::GamePointsCase::TakeHint})
        PlayerRating::SetPlayerPoints(c);
    PlayerRating::SetGameStage(static_cast<klondike::GameCase>(choices % 4), static_cast<double>(score));
    const int difficulty = PlayerRating::PlayerShuffleDifficulty();
    if (difficulty < 0 || difficulty > PlayerRating::MaxDifficulty) __builtin_trap();
    // The statistics and the hint allowance as the table makes them, then a game's end and a hint.
    engine::Scene scene;
    scene.CreateObject("Statistics").AddComponent<KlondikeStatistics>().AddStat((choices & 4) != 0, score);
    auto& hints = scene.CreateObject("Hints").AddComponent<klondike::HintCountForAds>();
    if (hints.HintsRemaining() < 0 || hints.HintsRemaining() > hints.MaxHints()) __builtin_trap();
    hints.HandleHintShow();
    return 0;
}
