#pragma once
// The hint control's counter: how many hints are left, and an advert picture instead of the
// usual one when none is left. Shown only while the game configuration turns counters on.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace klondike {

class HintCountForAds;

class UI_HintButton : public engine::Component {
public:
    // Set by the scene.
    HintCountForAds* _hintCounter = nullptr;
    engine::GameObject* _hintCounterObject = nullptr;
    engine::Text* _remainingHintsText = nullptr;
    engine::Image* _hintImage = nullptr;
    engine::Sprite _hintNormal;
    engine::Sprite _hintAd;

    static bool CountersEnabled();

    void UpdateHintDisplay(int hintCount);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();
    void Refresh();

    bool _started = false;
    engine::Event<>* _configChanged = nullptr;
};

}  // namespace klondike
