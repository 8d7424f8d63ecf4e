#include "progress/PlayerRating.h"

#include <cmath>

#include "platform/store/KeyValueStore.h"
#include "platform/system/Random.h"
#include "progress/FloatText.h"
#include "progress/PlayerController.h"

namespace klondike {
namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

// Summed wide: a stored rating is used as read, and one near the int limit must not wrap.
int ChangedAndClamped(int value, int change, const IRData& ir) {
    const long long changed = static_cast<long long>(value) + change;
    // With the built-in record, a loss at 998 gives 1003 and is held at 1000; a win at 5 gives -8
    // and is held at 1.
    if (changed > ir.Max) return ir.Max;
    if (changed < ir.Min) return ir.Min;
    return static_cast<int>(changed);
}

float StageCoefficient(int stage, const MSTData& mst) {
    switch (stage) {
        case 2: return mst.Stage2;
        case 3: return mst.Stage3;
        case 4: return mst.Stage4;
        case 5: return mst.Stage5;
        default: return mst.Stage1;  // a stored stage out of 1..5 draws as stage 1
    }
}
}  // namespace

int PlayerRating::RatingPoints() { return Store().GetInt(RatingPointsKey, irData.load()->Default); }
void PlayerRating::SetRatingPoints(int value) { Store().SetInt(RatingPointsKey, value); }
int PlayerRating::RatingPointsV2() { return Store().GetInt(RatingPointsV2Key, irData.load()->Default); }
void PlayerRating::SetRatingPointsV2(int value) { Store().SetInt(RatingPointsV2Key, value); }
int PlayerRating::PlayerStage() { return Store().GetInt(PlayerStageKey, 1); }
void PlayerRating::SetPlayerStage(int value) { Store().SetInt(PlayerStageKey, value); }
float PlayerRating::PlayerRandomInInkWl() { return Store().GetFloat(PlayerRandomInInkWlKey, 0); }
void PlayerRating::SetPlayerRandomInInkWl(float value) { Store().SetFloat(PlayerRandomInInkWlKey, value); }

void PlayerRating::SetPlayerPoints(GamePointsCase pointsCase) {
    // One snapshot serves both ratings, so the change and the limits belong together even if
    // another thread stores a new record meanwhile.
    const auto ir = irData.load();
    int change = 0;
    switch (pointsCase) {
        case GamePointsCase::Win: change = -ir->WinGame; break;
        case GamePointsCase::Lose: change = ir->LoseGame; break;
        case GamePointsCase::UndoMove: change = ir->UndoMove; break;
        case GamePointsCase::TakeHint: change = ir->TakeHint; break;
        default: return;
    }
    SetRatingPointsV2(ChangedAndClamped(RatingPointsV2(), change, *ir));
    SetRatingPoints(ChangedAndClamped(RatingPoints(), change, *ir));
}

void PlayerRating::SetGameStage(GameCase gameCase, double gameTime) {
    const int stage = PlayerStage();
    switch (gameCase) {
        case GameCase::Win: SetPlayerStage(1); break;
        case GameCase::Lose:
        case GameCase::Replay:
            // Stage 4 still rises to 5; at 5 a further loss or replay changes nothing.
            if (stage <= 4) SetPlayerStage(stage + 1);
            break;
        case GameCase::Reset:
            if (gameTime > TimeToNewStage && stage <= 4) SetPlayerStage(stage + 1);
            break;
    }
}

int PlayerRating::DifficultyOfDraw(float draw) {
    // nearbyint rounds halves to even in the default rounding mode; the product stays a float,
    // so 0.35f lands on 3.5 and gives 4 as it always has.
    const float scaled = draw * 10.0f;
    const float level = std::nearbyint(scaled);
    // Written as a negation so that NaN, which fails the comparison, gives 0 instead of reaching
    // the cast.
    if (!(level >= 0)) return 0;
    if (level > MaxDifficulty) return MaxDifficulty;
    return static_cast<int>(level);
}

int PlayerRating::PlayerShuffleDifficulty() {
    const auto mst = mstData.load();
    const float k = StageCoefficient(PlayerStage(), *mst);
    // Summed wide: the stored rating is used as read, and may sit at the int's limit.
    const float base = static_cast<float>(static_cast<long long>(RatingPointsV2()) + 1000) / 1500.0f * k - 1.0f;
    const float draw = engine::Random::Range(base, base + mst->range);
    PlayerController::SetDifficultyRange(FloatText(base - mst->range) + ":" + FloatText(base + mst->range));
    SetPlayerRandomInInkWl(draw);
    const int difficulty = DifficultyOfDraw(draw);
    PlayerController::SetShuffleDifficulty(difficulty);
    return difficulty;
}

}  // namespace klondike
