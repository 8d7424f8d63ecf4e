#pragma once
// A sequence: tweens and actions laid out on one timeline and played, paused, completed or
// rewound together. The slot glow, the bubble burst and each card of the win celebration are
// sequences.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Tween.h"
#include "platform/scene/TweenBase.h"

namespace engine {

class Sequence : public TweenSettings<Sequence> {
public:
    // Made by TweenRunner::CreateSequence.
    Sequence() : TweenSettings<Sequence>(0) {}
    ~Sequence() override;

    // Building. A tween put in a sequence belongs to it from then on: the runner no longer
    // drives it, its own controls are ignored, and its delay shifts it inside the sequence. Set
    // a tween up before adding it; an endless tween plays a single cycle here. A killed tween,
    // or one already in a sequence, is not taken.

    // At the current end of the sequence.
    Sequence& Append(TweenPtr tween);
    // Starting together with the tween added last.
    Sequence& Join(TweenPtr tween);
    // At the given time from the sequence's start, whatever else is there.
    Sequence& Insert(float atTime, TweenPtr tween);
    // Moves the end of the sequence on by a pause.
    Sequence& AppendInterval(float seconds);
    // An action at the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> fn);
    // An action at the given time. It runs once each time the sequence plays forwards past it,
    // in time order with the other actions and the tweens' own completions, however long the
    // frame.
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    bool Empty() const { return _items.empty(); }

private:
    struct Item {
        float at = 0;
        TweenPtr tween;   // empty for an action
        Action callback;  // used when tween is empty
        bool passed = false;
    };

    void Add(float at, TweenPtr tween);
    void Render(bool jump) override;
    void CompleteTimeline(int lastLoop) override;
    bool HasTarget(const void* target) const override;
    void OnKilled() override;

    float LocalTime() const;
    void MoveLocal(float local);
    bool SetLocal(float local, bool forward, std::uint64_t token);
    void JumpLocal(float local);
    void RebuildEvents();
    bool CanBuild(const TweenPtr& tween) const;

    std::vector<Item> _items;    // in the order they were added
    std::vector<float> _events;  // ascending times where something ends or an action sits
    bool _eventsDirty = false;
    bool _driving = false;
    float _local = 0;        // sequence time last shown
    float _lastTweenAt = 0;  // where Join puts its tween
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
