#pragma once
// Makes a custom card back: asks the gallery for a picture (or takes one dropped on the
// window), shows it on the preview screen for framing, and on accept turns the framed part
// into a 144 x 220 back with rounded corners and the theme's border. The result goes to the
// callback once: success with the texture, or failure.
#include <functional>
#include <string>

#include "platform/files/Images.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Canvas;
class GalleryPicker;
class GameObject;
}  // namespace engine

namespace klondike {

class PreviewImageController;

class BackPreviewController : public engine::Component {
public:
    using ResultCallback = std::function<void(bool success, engine::TexturePtr texture)>;

    // A custom back never needs more than a few megapixels; a larger picture is refused from
    // its header, before a pixel is decoded.
    static constexpr engine::ImageLimits PictureLimits{8192, 24LL * 1024 * 1024};
    // And a file far larger than any such picture is not even read.
    static constexpr long long MaxPictureBytes = 100LL * 1024 * 1024;
    static constexpr int CornerRadius = 15;

    // Set by the scene.
    engine::GameObject* screen = nullptr;   // the preview screen
    engine::GameObject* loading = nullptr;  // shown while a picture loads
    engine::Canvas* canvas = nullptr;
    PreviewImageController* preview = nullptr;
    engine::GalleryPicker* imagePicker = nullptr;
    // The gallery's title in the player's language; "Select Image" without one.
    std::function<std::string()> pickerTitle;
    // Rotation is held while a picture is framed; the scene says how (and what it returns to).
    std::function<void(bool allowed)> allowRotation;

    int textureWidth = 144;
    int textureHeight = 220;

    void CreateBack(ResultCallback callback);
    // A picture the player already chose (dropped on the window): straight to the preview.
    void CreateBackFrom(const std::string& path, ResultCallback callback);
    void Apply();
    void Cancel(bool clearTexture);
    void PickAborted(const std::string& reason);
    void ImagePathReceived(const std::string& path);
    engine::Task LoadImage(std::string path, std::function<void()> callback);
    void FitToLayout();
    void FinalActions(bool clearTexture);

    bool IsOpen() const;
    bool IsLoading() const;
    // Ready for framing: a picture is on the preview.
    bool HasPicture() const;

    void OnDestroy() override;

private:
    void ShowPicture(engine::TexturePtr texture);
    void Unsubscribe();

    ResultCallback resultCallback;
};

}  // namespace klondike
