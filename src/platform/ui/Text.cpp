/*
 * Hands the text to the painter together with the colour worked out for the group's alpha.
 */
#include "platform/ui/Text.h"

#include "platform/ui/CanvasPainter.h"

namespace engine {

void Text::Draw(CanvasPainter& painter, float groupAlpha) { painter.DrawText(*this, DrawnColor(groupAlpha)); }

}  // namespace engine
