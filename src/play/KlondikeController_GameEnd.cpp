// Game end: the check after every change of the table, the win and loss sequences, the continue
// question and auto-play.
#include "effects/EffectsManager.h"
#include "platform/scene/SaturatingInt.h"
#include "effects/SoundManager.h"
#include "play/KlondikeController.h"
#include "play/Move.h"
#include "progress/KlondikeStatistics.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "services/AnalyticsController.h"
#include "settings/GameSettings.h"
#include "lang/LocalizationManager.h"
#include "ui/OrientationHandler.h"
#include "ui/DialogController.h"
#include "ui/UILayout.h"

namespace klondike {

// Decides after a change of the table whether the game is won, lost or goes on, and runs the
// ending. CheckGame leads a win to OnWin and a loss to a question, where a refusal leads to
// OnLose. Both endings block input, hide the table and wait briefly in a task before the finish
// window opens and input returns. AutoPlay sends the columns' cards to the foundations itself and
// then calls OnWin directly.
bool KlondikeController::IsWin() const {
    for (auto* f : _foundationRefs) {
        const Card* head = f->Head();
        // Only the top card is examined: a King there is taken to mean a full foundation.
        if (!head || head->Value() != ValueName::King) return false;
    }
    return true;
}

bool KlondikeController::IsLoss() const { return !IsWin() && !_hintManager->HasHint() && _deck->Cursor() == -1; }

// With only face-up descending runs left, the lowest remaining card has nothing lower on top of
// it, so AutoPlay can always find a next move.
bool KlondikeController::CanAutoPlay() const { return shuffleManager->IsAllCardsUp() && _deck->Size() == 0; }

void KlondikeController::CheckGame() {
    // Searched before IsLoss, which asks the hint engine whether a move remains.
    _hintManager->SearchPossibleMove();
    if (IsWin()) {
        OnWin();
        return;
    }
    // A player who chose to continue is not asked again; the check then falls through to the
    // auto-play button.
    if (IsLoss() && !PlayerController::IsContinueGame()) {
        AskToContinue();
        return;
    }
    UILayout::Instance().SetAutoPlayEnabled(CanAutoPlay());
}

void KlondikeController::AskToContinue() {
    if (PlayerController::IsContinueGame()) return;
    auto* dialog = UILayout::Instance().dialog;
    if (!dialog) return;
    dialog->Show(
        LocalizationManager::GetText("continueDialog"), DialogType::YesNo,
        [this](bool yes) {
            if (!yes) {
                OnLose();
                return;
            }
            // Silences the loss question in later checks until the flag is cleared, as OnWin does.
            PlayerController::SetIsContinueGame(true);
            UILayout::Instance().HintButtonEnabled(false);
            AnalyticsController::ContinueEvent(BuildParameters());
            PlayerController::SetIsLastGameWin(false);
        },
        LocalizationManager::GetText("continue"), LocalizationManager::GetText("restart"));
}

void KlondikeController::ShowSandwatch(bool shown) {
    auto* sandwatch = UILayout::Instance().sandwatch;
    if (!sandwatch) return;
    sandwatch->SetActive(shown);
    if (shown) sandwatch->SetLocalEulerAngles(sandwatch->LocalEulerAngles() + engine::Vec3{0, 0, 1});
}

void KlondikeController::OnLose() {
    PlayerController::SetTotalLoses(engine::SaturatingAdd(PlayerController::TotalLoses(), 1));
    PlayerController::GameEndCountPerSession += 1;
    // Input stays off until the task below turns it on again, after the finish window has been
    // requested.
    SetInputEnabled(false);
    IsGamePlayable = false;
    PlayerRating::SetGameStage(GameCase::Lose, GameTime().TotalSeconds());
    PlayerRating::SetPlayerPoints(GamePointsCase::Lose);
    SetObjectsVisibility(false);
    ShowSandwatch(true);
    // The controller is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while captures would die with the temporary lambda at the first wait.
    StartTask([](KlondikeController* self) -> engine::Task {
        co_await engine::WaitRealSeconds{0.6f};
        self->AddLoseStat();
        UILayout::Instance().ShowFinishWindow(false);
        self->SetInputEnabled(true);
        self->ShowSandwatch(false);
    }(this));
    const auto parameters = BuildParameters();
    AnalyticsController::LoseGameEvent(parameters);
    AnalyticsController::LevelEndEvent(parameters);
}

void KlondikeController::AddLoseStat() {
    // A deal given up before any action does not count as a loss in the statistics.
    if (_isAnyActionPerformed && statManager) statManager->AddStat(false, Score());
}

void KlondikeController::OnWin() {
    PlayerController::SetIsLastGameWin(true);
    PlayerController::SetIsContinueGame(false);
    auto& layout = UILayout::Instance();
    layout.HintButtonEnabled(true);
    PlayerController::SetGamesToWin(1);
    PlayerController::SetTotalWins(engine::SaturatingAdd(PlayerController::TotalWins(), 1));
    PlayerController::GameEndCountPerSession += 1;
    IsGamePlayable = false;
    if (statManager) statManager->AddStat(true, Score());
    AnalyticsController::WinGameEvent(BuildParameters());
    if (IsCardsPressed()) OnInvalidMove();
    // Stops the clock; ResumeGame cannot lift this while the final animation runs.
    IsGamePaused = true;
    _stateManager->saveShuffleHistory();
    _stateManager->ClearStorage();
    layout.SetAutoPlayEnabled(false);
    if (GameSettings::Instance().Data.FinalAnimEnabled)
        EffectsManager::Instance().StartFinalAnimation([this] { OnFinalEnded(); });
    else
        OnFinalEnded();
    // Still set before the finish window opens, even without the animation, because OnFinalEnded
    // waits half a second first.
    PlayerRating::SetGameStage(GameCase::Win, GameTime().TotalSeconds());
    PlayerRating::SetPlayerPoints(GamePointsCase::Win);
}

void KlondikeController::OnFinalEnded() {
    SetObjectsVisibility(false);
    SetInputEnabled(false);
    ShowSandwatch(true);
    StartTask([](KlondikeController* self) -> engine::Task {
        co_await engine::WaitRealSeconds{0.5f};
        if (PlayerController::IsLastGameWin()) self->OnGameWon.Raise();
        UILayout::Instance().ShowFinishWindow(true);
        OrientationHandler::SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
        self->SetInputEnabled(true);
        self->ShowSandwatch(false);
    }(this));
}

engine::Task KlondikeController::AutoPlay() {
    SetInputEnabled(false);
    IsGamePlayable = false;
    UILayout::Instance().SetAutoPlayEnabled(false);
    if (IsCardsPressed()) OnInvalidMove();
    IsGamePaused = true;
    int k = 0;
    bool complete = false;
    while (!complete) {
        // Stays true only when a whole pass over the columns and foundations moves nothing, which
        // ends the loop.
        complete = true;
        const auto columns = _stackRefs;
        for (auto* column : columns) {
            for (auto* foundation : _foundationRefs) {
                // Read again for each foundation, since the previous one may have just taken the
                // head and uncovered another card.
                Card* head = column->Head();
                if (!head || !foundation->CanPlaceCard(head)) continue;
                complete = false;
                const CardGroup group = column->GetGroup(head);
                // Built only for its score, while the card is still in its column. It never enters
                // the history, so these moves cannot be undone from there.
                const Move scored(column, &group, foundation);
                AddScore(scored.Score());
                foundation->AddCard(head, GameSettings::Instance().Data.BgAnimEnabled, 0);
                column->RemoveCard(head);
                co_await engine::WaitSeconds{0.15f};
                // Sounds accompany every other card: the first, third, fifth and so on.
                if (k % 2 == 0) {
                    PlaySound(SoundId::Drop, 1.0f, 1.0f);
                    if (auto* sound = SoundManager::Instance()) sound->PlaySongNote();
                }
                ++k;
            }
        }
    }
    SetInputEnabled(true);
    // IsWin is not tested here, so AutoPlay should be started only when CanAutoPlay holds.
    OnWin();
}

}  // namespace klondike
