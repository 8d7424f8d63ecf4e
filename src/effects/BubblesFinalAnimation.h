#pragma once
// The bubbles: each card hides in a soap bubble showing its symbol; the bubbles grow, drift to
// random points and burst, dropping their symbols off the screen, over bubbling and applause.
#include "effects/FinalAnimation.h"

namespace klondike {

class BubblesFinalAnimation : public FinalAnimation {
public:
    explicit BubblesFinalAnimation(std::vector<Slot*> foundation)
        : FinalAnimation(std::move(foundation), FinalEffectStyle::Bubbles) {}

    void StartBgSounds() override;
    void StopBgSounds() override;
    void PrepareCardForFly(Card& card, int index) override;
    engine::Task Play(std::function<void()> callback) override;

    // Two to Ten and Ace show their suit (0..3); Jacks 4..7, Queens 8..11, Kings 12..15.
    static int CardSymbolIndex(const Card& card);
    void PlayBubbleEffect(Card& card);
    engine::SequencePtr CreateCardAnimation(Card& card);
    void PlayBlowEffect(Card& card);

    static constexpr float MaxDelay = 0.3f;
    static constexpr float MinDelay = 0.1f;
};

}  // namespace klondike
