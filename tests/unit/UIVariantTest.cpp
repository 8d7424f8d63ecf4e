// A canvas element switched between its two placements.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIVariant.h"

using namespace klondike;

// Three rounds are run because a placement that was saved wrongly, or saved again from the
// switched state, could still look right after the first return.
TEST(UIVariantTest, AlternatingLayoutsReturnsExactlyToTheAuthoredPlacement) {
    engine::Scene scene;
    auto& object = scene.CreateObject("panel");
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Each authored value differs from its counterpart in the variant below, so a field that is
    // not put back shows up as a mismatch.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {3, 7};
    rect.sizeDelta = {-20, 150};
    object.SetLocalEulerAngles({0, 0, -90});
    object.SetLocalScale({1.5f, 1.5f, 1});
    auto& variant = object.AddComponent<UIVariant>();
    // The values already on the rect belong to Vertical, so only the switch to Horizontal should
    // bring in the variant's fields.
    variant.originalLayout = CardLayout::Vertical;
    // The checks expect pos1 to arrive as the anchored position and pos2 as the size delta.
    variant.pos1 = {10, -20, 0};
    variant.pos2 = {900, 140};
    variant.minAnchor = variant.maxAnchor = {0.5f, 1};
    variant.pivot = {0.5f, 1};
    variant.rotation = {0, 0, 0};
    variant.scale = {1, 1, 1};

    for (int round = 0; round < 3; ++round) {
        variant.SetVariant(CardLayout::Horizontal);
        EXPECT_EQ(rect.anchoredPosition, engine::Vec2(10, -20));
        EXPECT_EQ(rect.sizeDelta, engine::Vec2(900, 140));
        EXPECT_EQ(rect.anchorMin, engine::Vec2(0.5f, 1));
        EXPECT_EQ(object.LocalScale(), engine::Vec3(1, 1, 1));
        variant.SetVariant(CardLayout::Vertical);
        EXPECT_EQ(rect.anchoredPosition, engine::Vec2(3, 7));
        EXPECT_EQ(rect.sizeDelta, engine::Vec2(-20, 150));
        EXPECT_EQ(rect.anchorMin, engine::Vec2(0, 0));
        EXPECT_EQ(rect.anchorMax, engine::Vec2(1, 0));
        EXPECT_EQ(rect.pivot, engine::Vec2(0.5f, 0));
        // The authored -90 reads back as -90 + 360 = 270.
        EXPECT_FLOAT_EQ(object.LocalEulerAngles().z, 270);  // kept as 0..360
        EXPECT_EQ(object.LocalScale(), engine::Vec3(1.5f, 1.5f, 1));
    }
}
