/*
 * Gives static access to the pictures held by one scene component. Awake registers the object and
 * OnDestroy withdraws it, so the picture accessors may be called only between the two; HasInstance
 * tells whether an object is registered.
 */
#pragma once
// Every picture of the table, loaded once at start-up, and the card size all measurements use.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Sprite.h"

namespace klondike {

using ThemeEvent = engine::Event<>;

class ThemeManager : public engine::Component {
public:
    static engine::Task Init();

    static engine::Sprite CardSprite(int index);
    static engine::Vec2 CardSize();
    static engine::Sprite BackSprite();
    static engine::Sprite GlowSprite() { return Get()._glowSprite; }
    static engine::Sprite HintSprite() { return Get()._hintSprite; }
    static engine::Sprite SlotSprite() { return Get()._slotSprite; }
    static engine::Sprite RecycleSprite() { return Get()._recycleSprite; }
    static engine::Sprite StopSprite() { return Get()._stopSprite; }
    static engine::Sprite ShadowSprite() { return Get()._shadowSprite; }

    static bool HasInstance() { return instance != nullptr; }

    // A later Awake takes over from an earlier one, so the newest manager serves the pictures.
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // An older manager destroyed after a newer one awoke must leave the newer one registered.
        if (instance == this) instance = nullptr;
    }

    static inline ThemeManager* instance = nullptr;

private:
    static ThemeManager& Get();
    void MakePlaceholders();

    std::vector<engine::Sprite> _cardSprites;
    std::array<engine::Sprite, 4> _simpleBackSprites;
    engine::Sprite _slotSprite, _glowSprite, _hintSprite, _recycleSprite, _stopSprite, _shadowSprite;
};

}  // namespace klondike
