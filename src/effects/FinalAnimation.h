#pragma once
// A win celebration: it takes the 52 cards off the four foundations and sends them across the
// screen. Play runs as a frame task of the effects manager and ends by itself with the
// completion it was given; Stop ends it at once, puts every card back where its flight began
// and every effect back in the pool, and the completion never runs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Task.h"
#include "platform/scene/Sequence.h"

namespace klondike {

class Card;
class GameEffect;
class Slot;

enum class FinalEffectStyle { Salute = 0, Bubbles = 1, OldSchool = 2 };

const char* FinalEffectStyleName(FinalEffectStyle style);

class FinalAnimation {
public:
    explicit FinalAnimation(std::vector<Slot*> foundation, FinalEffectStyle style);
    virtual ~FinalAnimation() = default;

    virtual void StartBgSounds() {}
    virtual void StopBgSounds() {}
    virtual void PrepareCardForFly(Card& card, int index);
    virtual engine::Task Play(std::function<void()> callback) = 0;
    virtual void Stop();

    void InitIndexes() { indexes = {0, 1, 2, 3}; }
    int RandomIndex() const;
    GameEffect* FinalEffect();
    engine::Vec3 RandomPosition() const;

    // Seconds waited after the k-th launched card: from maxDelay down to minDelay at the 52nd.
    static float LaunchInterval(int k, float maxDelay, float minDelay);

    std::vector<Slot*> foundation;
    std::vector<engine::SequencePtr> tweens;
    std::vector<int> indexes;
    std::vector<GameEffect*> effectPool;
    std::vector<GameEffect*> allEffects;
    std::map<std::string, GameEffect*> relation;
    std::function<void()> animationCallback;
    FinalEffectStyle effectStyle;
    bool IsPlaying = false;

protected:
    // One card off a random foundation that still has cards, made ready to fly; `complete` is
    // set when that emptied the last one.
    Card* TakeRandomCard(bool& complete);
    // The launch loop the salute and the bubbles share: `launch` sends one card off and gets
    // whether it was the last; the run waits between launches as LaunchInterval says.
    engine::Task LaunchCards(float maxDelay, float minDelay, std::function<void(Card&, bool)> launch);
};

}  // namespace klondike
