// The stock's taps, recorded as moves.
#include "effects/EffectsManager.h"
#include "play/DeckMove.h"
#include "play/KlondikeController.h"

namespace klondike {

// Turns a tap on the stock into a recorded move, takes its price off the score and then checks
// whether the game has ended.
void KlondikeController::ProcessDeckClick() {
    if (_deck->Size() == 0 || EffectsManager::Instance().IsFinalPlaying() || IsDealingInProgress) return;
    OnAnyUserAction();
    if (auto move = _deck->PerformDeckAction(true)) {
        AddScore(-move->Price());
        _moveHistory.push_back(std::move(move));
    }
    CheckGame();
}

}  // namespace klondike
