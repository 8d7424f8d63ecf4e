#pragma once
// The table's background: the theme's picture stretched over the camera's view in two mirrored
// halves, the camera's clear colour taken from it, and a click band at the bottom that slides the
// bottom panel away and back, with an icon telling that it can come back while it is away.
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/input/Pointer.h"
#include "platform/scene/SpriteRenderer.h"
#include "ui/MovingElement.h"

namespace klondike {

class BackgroundSpriteResizer : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::SpriteRenderer* leftSide = nullptr;
    engine::SpriteRenderer* rightSide = nullptr;
    MovingElement* botPanel = nullptr;
    engine::GameObject* expandIcon = nullptr;
    engine::Camera* mainCamera = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void RefreshLayout(engine::Vec2 size);
    void OnBgChanged();
    engine::Sprite CurrentSprite() const;
    void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace klondike
