/*
 * Builds a two-button card in Awake, polls it in Update and passes a released button on to Answer
 * as yes or no.
 */
#include "platform/desktop/HouseConsent.h"

#include "platform/desktop/HouseCard.h"

namespace engine {

HouseConsent::HouseConsent() = default;
HouseConsent::~HouseConsent() = default;

void HouseConsent::Awake() {
    _card = std::make_unique<HouseCard>(GetScene(), "ConsentQuestion", 2);
    _card->SetTitle("Your privacy");
    _card->SetBody("Advertisements keep this game free. May we choose them by your interests? "
                   "Either way you will see the same number of them.");
    _card->SetButton(0, "Yes, for me");
    _card->SetButton(1, "No, general ones");
}

void HouseConsent::OnFormShown(bool shown) {
    // The card exists only after Awake, so an earlier call shows nothing.
    if (_card) _card->SetShown(shown);
}

void HouseConsent::Update() {
    const int button = _card->ReleasedButton();
    if (button >= 0) Answer(button == 0);
}

}  // namespace engine
