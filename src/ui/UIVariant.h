#pragma once
// A canvas element placed one way for the layout it was made for and another way for the other
// layout. The authored placement is recorded on first use, so alternating layouts always comes
// back to it exactly.
#include <array>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "ui/TableLayout.h"

namespace klondike {

class UIVariant : public engine::Component {
public:
    CardLayout originalLayout = CardLayout::Vertical;
    // The placement for the other layout.
    engine::Vec3 pos1;  // anchored position
    engine::Vec2 pos2;  // size
    engine::Vec2 minAnchor{0.5f, 0.5f};
    engine::Vec2 maxAnchor{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec3 rotation;  // Euler degrees
    engine::Vec3 scale{1, 1, 1};

    void SetVariant(CardLayout layout);
    void ApplyOriginal();
    void ApplyVariant();
    void SaveOriginal();
    engine::RectTransform& RectTransform();

private:
    struct Placement {
        engine::Vec3 position;
        engine::Vec2 size, anchorMin, anchorMax, pivot;
        engine::Vec3 rotation, scale;
    };
    void Apply(const Placement& p);

    std::optional<Placement> originalValues;
    engine::RectTransform* rt = nullptr;
};

}  // namespace klondike
