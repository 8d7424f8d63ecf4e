/*
 * Moves a canvas element between its recorded placement and the one in its public fields.
 * SetVariant makes the record before it first applies anything; ApplyOriginal reads that record,
 * so SetVariant or SaveOriginal has to come first.
 */
#include "ui/UIVariant.h"

#include <cmath>

namespace klondike {
namespace {
float Normalised(float degrees) {
    // fmod keeps the sign, so -90 stays negative and is raised to 270, while 450 becomes 90.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

engine::RectTransform& UIVariant::RectTransform() {
    if (!rt) rt = Object().GetComponent<engine::RectTransform>();
    return *rt;
}

void UIVariant::SaveOriginal() {
    auto& r = RectTransform();
    const engine::Vec3 e = Object().LocalEulerAngles();
    originalValues = Placement{r.AnchoredPosition3D(), r.sizeDelta, r.anchorMin, r.anchorMax, r.pivot,
                               {Normalised(e.x), Normalised(e.y), Normalised(e.z)}, Object().LocalScale()};
}

void UIVariant::SetVariant(CardLayout layout) {
    if (!originalValues) SaveOriginal();
    if (layout == originalLayout)
        ApplyOriginal();
    else
        ApplyVariant();
}

void UIVariant::ApplyOriginal() { Apply(*originalValues); }

// The values must follow the order of Placement's fields: pos1 is the position, pos2 the size.
void UIVariant::ApplyVariant() { Apply({pos1, pos2, minAnchor, maxAnchor, pivot, rotation, scale}); }

void UIVariant::Apply(const Placement& p) {
    auto& r = RectTransform();
    r.sizeDelta = p.size;
    r.SetAnchoredPosition3D(p.position);
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.pivot = p.pivot;
    Object().SetLocalEulerAngles(p.rotation);
    Object().SetLocalScale(p.scale);
}

}  // namespace klondike
