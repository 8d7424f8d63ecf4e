#pragma once
// The desktop's consent question: a full-screen card asking whether advertisements may be
// chosen for the player, its answer kept in the key-value store. Its look and words are the
// game's, set before the question is first asked.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ads/StoredConsent.h"
#include "platform/desktop/HouseCard.h"

namespace engine {

struct HouseConsentWords {
    std::string title = "Your privacy";
    std::string body = "Advertisements keep this game free. May we choose them by your interests? "
                       "Either way you will see the same number of them.";
    std::string yes = "Yes, for me";
    std::string no = "No, general ones";
};

class HouseConsent : public Component, public StoredConsent {
public:
    HouseCardStyle style;
    std::function<HouseConsentWords()> words;

    HouseConsent();
    ~HouseConsent() override;

    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return NothingDue; }

protected:
    void OnFormShown(bool shown) override;

private:
    void Word();

    std::unique_ptr<HouseCard> _card;
};

}  // namespace engine
