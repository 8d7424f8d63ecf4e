#pragma once
// The trail camera: it sees what the table camera sees but draws the flying cards into a picture
// it never clears, so every earlier position of a card stays in it.
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"

namespace klondike {

class UnclearedCameraController : public engine::Component {
public:
    engine::Camera* original = nullptr;  // the table camera

    static UnclearedCameraController* Instance() { return instance; }
    engine::Camera* UnclearCamera();
    engine::TexturePtr Texture() { return UnclearCamera() ? UnclearCamera()->targetTexture.Get() : nullptr; }

    // Takes the table camera's view and, a frame later, a new picture of the screen's size.
    void SyncWithOriginal();
    void ClearRenderTexture();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task SyncRoutine();
    engine::Camera* unclearCamera = nullptr;
    static inline UnclearedCameraController* instance = nullptr;
};

}  // namespace klondike
