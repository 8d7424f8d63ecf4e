#pragma once
// The frame-combining effect on the table camera: while it is on, the trail camera's picture is
// laid over the table camera's, so the flying cards show with every place they have been.
#include "platform/scene/ImageEffect.h"
#include "platform/scene/Shown.h"

namespace klondike {

class ClearFlagsImageEffect : public engine::ImageEffect {
public:
    bool Enabled() const { return started; }
    // On: the trail camera draws. Off: it stops and its picture is cleared.
    void SetEnabled(bool value);

    void OnRenderImage(engine::DrawContext& context, engine::Vec2 output) override;

private:
    engine::Shown<bool> started = false;
};

}  // namespace klondike
