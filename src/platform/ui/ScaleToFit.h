#pragma once
// Draws an element smaller when what it holds would not fit its parent: `content` (a child laid
// out in canvas units for a roomy screen) is measured unscaled, and this element's scale becomes
// the largest, at most one, at which the content keeps `margin` free on every side of the
// parent. Made for windows: the same window fits a tall phone-shaped window and a wide short one.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace engine {

class RectTransform;

class ScaleToFit : public Component {
public:
    RectTransform* content = nullptr;
    Vec2 margin{0, 0};

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Follows input and state alone.
    double NextStepIn() const override { return NothingDue; }
    // The scale that fits now.
    float FittingScale() const;

private:
    void Apply();
};

}  // namespace engine
