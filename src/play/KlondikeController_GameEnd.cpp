// Game end: the check after every change of the table. Win, loss and auto-play come with the
// game end; for now the check only looks for the next hint.
#include "play/KlondikeController.h"
#include "progress/KlondikeStatistics.h"

namespace klondike {

void KlondikeController::CheckGame() { _hintManager->SearchPossibleMove(); }

void KlondikeController::AddLoseStat() {
    if (_isAnyActionPerformed && statManager) statManager->AddStat(false, Score());
}

}  // namespace klondike
