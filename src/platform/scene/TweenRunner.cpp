#include "platform/scene/TweenRunner.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/StepDue.h"

namespace engine {

TweenRunner::~TweenRunner() { KillAll(); }

SequencePtr TweenRunner::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Adopt(sequence);
    return sequence;
}

void TweenRunner::Adopt(std::shared_ptr<TweenBase> animation) {
    (_updating ? _born : _live).push_back(std::move(animation));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    assert(!_updating && "the tween runner cannot be updated from inside its own update");
    if (_updating) return;
    _updating = true;
    // By index and by raw pointer: the list neither grows nor shrinks while actions run, so
    // every animation in it stays alive until the sweep below.
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* animation = _live[i].get();
        if (!animation->_active || animation->_nested) continue;
        animation->Tick(animation->_unscaled ? unscaledDt : scaledDt);
    }
    _updating = false;
    Sweep();
}

void TweenRunner::Sweep() {
    // Killed ones leave, and so do tweens a sequence took over; the vectors keep their capacity.
    std::erase_if(_live, [](const std::shared_ptr<TweenBase>& a) { return !a->_active || a->_nested; });
    for (auto& animation : _born) {
        if (animation->_active && !animation->_nested) _live.push_back(std::move(animation));
    }
    _born.clear();
}

void TweenRunner::KillAll() {
    // Killing runs no action, so the lists cannot change meanwhile. They are swept at the next
    // Update only: this may be called from an action of a tween whose last owner is the list.
    for (auto& animation : _live) {
        if (animation->_active && !animation->_nested) animation->KillNow();
    }
    for (auto& animation : _born) {
        if (animation->_active && !animation->_nested) animation->KillNow();
    }
}

std::size_t TweenRunner::KillTweensOf(const void* target) {
    std::size_t killed = 0;
    auto killMatching = [&](std::vector<std::shared_ptr<TweenBase>>& list) {
        for (auto& animation : list) {
            if (animation->_active && !animation->_nested && animation->HasTarget(target)) {
                animation->KillNow();
                ++killed;
            }
        }
    };
    killMatching(_live);
    killMatching(_born);
    return killed;
}

std::size_t TweenRunner::ActiveCount() const {
    auto live = [](const std::shared_ptr<TweenBase>& a) { return a->_active && !a->_nested; };
    return static_cast<std::size_t>(std::count_if(_live.begin(), _live.end(), live) +
                                    std::count_if(_born.begin(), _born.end(), live));
}

double TweenRunner::NextTickIn(float timeScale) const {
    double due = NothingDue;
    for (const auto* list : {&_live, &_born})
        for (const auto& a : *list) {
            if (!a->_active || a->_nested || !a->_playing) continue;
            if (a->_backwards || a->_delayElapsed >= a->_delay) return StepNow;
            const double scale = a->_unscaled ? 1.0 : timeScale;
            if (scale > 0) due = std::min(due, (a->_delay - a->_delayElapsed) / scale);
        }
    return due;
}

}  // namespace engine
