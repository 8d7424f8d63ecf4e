#pragma once
// The desktop's consent question: a full-screen card asking whether advertisements may be
// chosen for the player, its answer kept in the key-value store.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/ads/StoredConsent.h"

namespace engine {

class HouseCard;

class HouseConsent : public Component, public StoredConsent {
public:
    HouseConsent();
    ~HouseConsent() override;

    void Awake() override;
    void Update() override;

protected:
    void OnFormShown(bool shown) override;

private:
    std::unique_ptr<HouseCard> _card;
};

}  // namespace engine
