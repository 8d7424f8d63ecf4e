#pragma once
// The extra panel that opens over the table and closes again on a second request or on a tap
// anywhere on it.
#include "platform/scene/Component.h"
#include "platform/input/Pointer.h"

namespace klondike {

class WindowAnimation;

class AddPanelController : public engine::Component, public engine::IPointerClickHandler {
public:
    // Set by the scene.
    WindowAnimation* window = nullptr;

    void Show();
    void Hide();
    void ChangeState();
    bool Shown() const { return shown; }

    // A tap on the panel itself closes it.
    void OnPointerClick(const engine::PointerEventData&) override { Hide(); }

private:
    bool shown = false;
};

}  // namespace klondike
