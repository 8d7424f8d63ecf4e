#pragma once
// A slot effect that plays when a card lands on a foundation. The glow and dust effects come with
// the effects manager; this base plays nothing.
#include "platform/Component.h"

namespace klondike {

class GameEffect : public engine::Component {
public:
    virtual void Play() {}
};

}  // namespace klondike
