/*
 * Shrinks an element to fit its parent by computing the scale afresh on enabling and on each
 * update, from sizes in canvas units.
 */
#include "platform/ui/ScaleToFit.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float ScaleToFit::FittingScale() const {
    const auto* own = Object().GetComponent<RectTransform>();
    if (!own || !content) return 1;
    const Vec2 room = own->ParentSize() - margin * 2.0f;
    const Vec2 need = content->RectSize();
    if (need.x <= 0 || need.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    // Room of 600 by 900 for content of 800 by 1000 gives min(1, 0.75, 0.9) = 0.75, used on both
    // axes so the shape is kept.
    return std::min({1.0f, room.x / std::abs(need.x), room.y / std::abs(need.y)});
}

void ScaleToFit::Apply() {
    const float s = FittingScale();
    Object().SetLocalScale({s, s, 1});
}

}  // namespace engine
