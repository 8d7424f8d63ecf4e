#include "platform/desktop/HouseConsent.h"

namespace engine {

HouseConsent::HouseConsent() = default;
HouseConsent::~HouseConsent() = default;

void HouseConsent::OnFormShown(bool shown) {
    // Made when first asked, with the game's look.
    if (shown && !_card) _card = std::make_unique<HouseCard>(GetScene(), "ConsentQuestion", 2, style);
    if (!_card) return;
    if (shown) Word();
    _card->SetShown(shown);
}

void HouseConsent::Word() {
    const HouseConsentWords said = words ? words() : HouseConsentWords{};
    _card->SetTitle(said.title);
    _card->SetBody(said.body);
    _card->SetButton(0, said.yes);
    _card->SetButton(1, said.no);
}

void HouseConsent::Update() {
    if (!_card || !_card->Shown()) return;
    // The question may come before the player's language is read: it follows the language.
    Word();
    const int button = _card->ReleasedButton();
    if (button >= 0) Answer(button == 0);
}

}  // namespace engine
