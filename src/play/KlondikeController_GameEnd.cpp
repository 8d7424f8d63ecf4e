// Game end: the check after every change of the table. Win, loss and auto-play come with the
// game end; for now the check does nothing.
#include "play/KlondikeController.h"
#include "progress/KlondikeStatistics.h"

namespace klondike {

void KlondikeController::CheckGame() {}

void KlondikeController::AddLoseStat() {
    if (_isAnyActionPerformed && statManager) statManager->AddStat(false, Score());
}

}  // namespace klondike
