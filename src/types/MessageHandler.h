#pragma once
// The developer log that start-up steps, saves and debug deals report to.
#include <string>

#include "platform/scene/Component.h"

namespace klondike {

class MessageHandler : public engine::Component {
public:
    virtual void AddMsg(const std::string& msg) = 0;
};

}  // namespace klondike
