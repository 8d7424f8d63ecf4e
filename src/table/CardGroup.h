#pragma once
// A run of cards taken from one slot and moved together: the pressed card (the root) and the
// cards lying on it.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Tween.h"
#include "types/SoundId.h"

namespace klondike {

class Card;
class Slot;

class CardGroup {
public:
    // How a group plays its sounds: set by the scene to the sound manager's, as the table lies
    // below the sound. Unset, the group is silent.
    static inline std::function<void(SoundId, float volume, float pitch)> playSound;

    explicit CardGroup(Card* root);
    explicit CardGroup(const std::vector<Card*>& cards);

    Card* Root = nullptr;
    klondike::Slot* Slot = nullptr;
    bool Active = true;
    float ShadowOffset = 0.1f;
    std::vector<Card*> Elements;
    std::vector<engine::Vec3> dragOffsets;
    engine::TweenPtr t_shadow;
    float shadowY = 0;

    int Size() const { return static_cast<int>(Elements.size()) + 1; }
    int FaceCount(bool isUp) const;
    int FaceUpCount() const { return FaceCount(true); }
    int FaceDownCount() const { return FaceCount(false); }
    const std::string& Layer() const;
    void SetLayer(const std::string& sortingLayer);
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 p);
    // Every card, root first.
    std::vector<Card*> AllCards() const;

    void AddElement(Card* c);
    static void StrechShadowY(float offset, Card& root);

    void PlaySelectAnimation();
    void PlayReleaseAnimation(std::function<void()> endAction);
    void StopAllAnimation();
    void PlayShakeAnimation();
    void CancelMoveWithShake(engine::Vec3 originalCardsPos);
};

}  // namespace klondike
