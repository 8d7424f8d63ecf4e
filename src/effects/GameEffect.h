#pragma once
// An effect on the table that can be played and stopped: the foundations' glow and dust, the
// firework explosion and the soap bubble of the win celebrations. The callback, when given,
// hears of the end with the effect itself, so that a pool can take it back.
#include <functional>

#include "platform/scene/Component.h"

namespace klondike {

class GameEffect : public engine::Component {
public:
    using Callback = std::function<void(GameEffect*)>;

    virtual void Play(Callback callback = {}) = 0;
    virtual void Stop(Callback callback = {}) = 0;
};

}  // namespace klondike
