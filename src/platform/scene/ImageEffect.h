#pragma once
// The after-render hook of a camera: an enabled image effect on a camera's object is called once
// that camera has drawn its picture to the screen, and may draw over it.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace engine {

class DrawContext;

class ImageEffect : public Component {
public:
    // `output` is the size in pixels of what the camera drew into.
    virtual void OnRenderImage(DrawContext& context, Vec2 output) = 0;
};

}  // namespace engine
