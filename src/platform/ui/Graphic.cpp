/*
 * Looks up the RectTransform on the graphic's object at each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return Object().GetComponent<RectTransform>(); }

}  // namespace engine
