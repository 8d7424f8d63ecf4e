#pragma once
// The undo control's counter: how many undos are left, and an advert picture instead of the
// usual one when none is left. Shown only while the game configuration turns counters on; it
// follows every change of the count, of the configuration and every new game.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace klondike {

class UI_UndoButton : public engine::Component {
public:
    // Set by the scene.
    engine::Text* _remainingUndosText = nullptr;
    engine::Image* _undoImage = nullptr;
    engine::GameObject* _undoCounterObject = nullptr;
    engine::Sprite _undoNormal;
    engine::Sprite _undoAd;
    // The game controller's OnNewGame, which refreshes the count at every deal.
    engine::Event<>* onNewGame = nullptr;

    static bool CountersEnabled();

    void UpdateUndoDisplay();

    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    void StopListening();

    engine::Event<>* _configChanged = nullptr;
};

}  // namespace klondike
