#pragma once
// The hint allowance: hints the player may ask for before one comes with a rewarded video that
// fills the allowance again. The count is kept in the key-value store, so it outlives the run and
// is never reset by a new game. With the counters of the game configuration off it is not used.
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace klondike {

class HintCountForAds : public engine::Component {
public:
    static constexpr const char* PLAYER_PREFS_KEY = "remaining_hints";

    explicit HintCountForAds(int maxHints = 20);

    // Raised with the new count on every write of the count.
    engine::Event<int> OnRemainingHintCountChange;
    // The controller's OnShowHintPlayerRequest, set by the scene.
    engine::Event<>* onShowHintPlayerRequest = nullptr;

    static bool CountersEnabled();
    int HintsRemaining() const { return _hintsRemaining; }
    void SetHintsRemaining(int value);
    int MaxHints() const { return _maxHints; }

    void HandleHintShow();
    void HandleAdOver(bool success);
    void ResetCount();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _maxHints;
    int _hintsRemaining = 0;
};

}  // namespace klondike
