/*
 * Gives a second camera the table camera's view and a screen-sized texture to draw into, in a task
 * that copies the view first and attaches the cleared texture one frame later.
 */
#include "effects/UnclearedCameraController.h"

#include "platform/scene/GameObject.h"
#include "platform/system/Screen.h"

namespace klondike {

void UnclearedCameraController::Awake() {
    instance = this;
    // The camera starts switched off, and syncing does not switch it on.
    if (auto* camera = UnclearCamera()) camera->SetEnabled(false);
}

void UnclearedCameraController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Camera* UnclearedCameraController::UnclearCamera() {
    if (!unclearCamera) unclearCamera = Object().GetComponent<engine::Camera>();
    return unclearCamera;
}

void UnclearedCameraController::SyncWithOriginal() { StartTask(SyncRoutine()); }

engine::Task UnclearedCameraController::SyncRoutine() {
    engine::Camera* camera = UnclearCamera();
    if (!camera || !original) co_return;
    camera->orthographicSize = original->orthographicSize;
    Object().SetPosition(original->Object().Position());
    camera->targetTexture = nullptr;
    co_await engine::NextFrame{};
    // The texture takes the screen's size at this moment, so after a change of size
    // SyncWithOriginal has to run again.
    auto texture = std::make_shared<engine::Texture>();
    texture->width = engine::Screen::Width();
    texture->height = engine::Screen::Height();
    texture->name = "trail";
    camera->targetTexture = texture;
    ClearRenderTexture();
}

void UnclearedCameraController::ClearRenderTexture() {
    if (auto* camera = UnclearCamera()) camera->ClearTarget();
}

}  // namespace klondike
