// Card input and the stock's taps; presses, drags and drops come with card input.
#include "play/KlondikeController.h"
#include "table/Card.h"

namespace klondike {

void KlondikeController::OnCardPressed(const CardEventArgs&) {}
void KlondikeController::OnCardReleased(const CardEventArgs&) {}

}  // namespace klondike
