/*
 * Carries one picture from the player's choice to a finished card back. A gallery pick or a given
 * path enters at ImagePathReceived, LoadImage checks and decodes the file, and ShowPicture puts it
 * on the preview to be framed. Apply cuts out the framed region and hands over the result, while
 * Cancel reports failure. Both empty the pending callback before calling it and end in
 * FinalActions, which closes the screen.
 */
#include "screens/BackPreviewController.h"

#include <filesystem>

#include "platform/scene/GameObject.h"
#include "platform/system/GalleryPicker.h"
#include "platform/system/Log.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/PreviewImageController.h"
#include "screens/TextureScaler.h"
#include "screens/WebRequestUtils.h"
#include "theme/ThemeManager.h"

namespace klondike {

void BackPreviewController::CreateBack(ResultCallback callback) {
    resultCallback = std::move(callback);
    // The callback is already stored here, so Cancel can report the failure through it.
    if (!imagePicker) {
        Cancel(false);
        return;
    }
    // Handlers left from an earlier pick that never reported would otherwise run along with the
    // new ones.
    Unsubscribe();
    imagePicker->completed.Subscribe([this](const std::string& path) { ImagePathReceived(path); }, this);
    imagePicker->failed.Subscribe([this](const std::string& reason) { PickAborted(reason); }, this);
    imagePicker->Show(pickerTitle ? pickerTitle() : "Select Image", "customBack", 10240);
}

void BackPreviewController::CreateBackFrom(const std::string& path, ResultCallback callback) {
    resultCallback = std::move(callback);
    ImagePathReceived(path);
}

void BackPreviewController::PickAborted(const std::string& reason) {
    engine::Log::Info("no picture chosen: " + reason);
    Cancel(false);
}

void BackPreviewController::ImagePathReceived(const std::string& path) {
    // The gallery reports once; a later pick belongs to a later back.
    Unsubscribe();
    if (screen) screen->SetActive(true);
    // The path is read as it is: an address built from it ("file://" + path) would let a name
    // holding "%41" or "?" read another file than the one the player chose.
    StartTask(LoadImage(path, [this] {
        if (allowRotation) allowRotation(false);
        if (preview) preview->Prepare();
        if (loading) loading->SetActive(false);
    }));
}

// Path and callback are taken by value because the coroutine suspends, and references could
// outlive the caller's objects.
engine::Task BackPreviewController::LoadImage(std::string path, std::function<void()> callback) {
    if (loading) loading->SetActive(true);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // When the size cannot be read, file_size sets ec and returns the largest possible value.
    // Testing ec first keeps that from passing as too large; the reading below then decides.
    if (!ec && size > static_cast<std::uintmax_t>(MaxPictureBytes)) {
        engine::Log::Warning("picture refused, the file is too large: " + path);
        if (loading) loading->SetActive(false);
        Cancel(false);
        co_return;
    }
    std::string bytes;
    co_await StartTask(WebRequestUtils::GetBytesFromUrl(path, Time(), [&bytes](const std::string& b) { bytes = b; }));
    if (loading) loading->SetActive(false);
    if (bytes.empty()) co_return;  // the preview stays open without a picture until cancelled

    const auto header = engine::Images::ReadHeader(bytes, PictureLimits);
    // Both sides must be strictly larger than the back: at 144 x 220 a picture of 145 x 221
    // passes, one of 144 x 500 does not. The header settles this before any pixels are decoded.
    const bool bigEnough = header && header->width > textureWidth && header->height > textureHeight;
    engine::TexturePtr texture = bigEnough ? engine::Images::Decode(bytes, path, PictureLimits) : nullptr;
    if (!texture) {
        engine::Log::Warning(!header      ? "picture refused, not a picture or too large: " + path
                             : !bigEnough ? "picture refused, not larger than a card back: " + path
                                          : "picture refused, the file is damaged: " + path);
        Cancel(false);
        co_return;
    }
    ShowPicture(std::move(texture));
    if (callback) callback();
}

void BackPreviewController::ShowPicture(engine::TexturePtr texture) {
    if (!preview) return;
    engine::Image& image = preview->SourceImage();
    const engine::Vec2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
    image.sprite = engine::Sprite::FromTexture(std::move(texture), 100, {0.5f, 0.5f});
    if (auto* rect = image.Object().GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
    // The frame is drawn with the border the back will wear, so the player sees what fits in it.
    if (preview->cursorBorder)
        if (auto* frame = preview->cursorBorder->Object().GetComponent<engine::Image>();
            frame && frame->sprite->IsEmpty())
            frame->sprite = engine::Sprite::FromTexture(ThemeManager::CardBorder(), 100);
    FitToLayout();
}

void BackPreviewController::FitToLayout() {
    if (!preview) return;
    auto* rect = preview->Object().GetComponent<engine::RectTransform>();
    const engine::Sprite& sprite = preview->SourceImage().sprite;
    if (!rect || !sprite.texture) return;
    const float tw = static_cast<float>(sprite.texture->width), th = static_cast<float>(sprite.texture->height);
    const float sw = static_cast<float>(engine::Screen::Width()), sh = static_cast<float>(engine::Screen::Height());
    // The side that overshoots the screen more sets the scale, so the whole picture fits with its
    // proportions kept. A 3000 x 2000 picture on a 1000 x 2000 screen has ratios 3 and 1, is
    // scaled by 1/3 to about 1000 x 667, and at a canvas scale of 2 gets a sizeDelta of about 500
    // x 333.
    const float scaleFactor = tw / sw > th / sh ? sw / tw : sh / th;
    const float canvasScale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    rect->sizeDelta = engine::Vec2{tw, th} * scaleFactor / canvasScale;
}

void BackPreviewController::Apply() {
    if (!preview || !HasPicture() || !resultCallback) return;
    const PixelPair size = preview->RegionSize();
    const PixelPair at = preview->RegionPosition();
    auto back = std::make_shared<engine::Texture>(
        TextureScaler::Crop(*preview->SourceImage().sprite->texture, at.x, at.y, size.x, size.y));
    // The order matters: rounding after scaling makes CornerRadius count in pixels of the finished
    // back, and the border merged last is not cut by the rounding.
    TextureScaler::Scale(*back, textureWidth, textureHeight, FilterMode::Bilinear);
    TextureScaler::RoundCorners(*back, CornerRadius);
    if (const engine::TexturePtr border = ThemeManager::CardBorder())
        border->ReadPixels([&](const engine::Texture& pixels) { TextureScaler::Merge(*back, pixels); });
    // With the member emptied before the call, an Apply or Cancel made from inside the callback
    // finds nothing to call and cannot report a second time.
    ResultCallback done = std::move(resultCallback);
    resultCallback = nullptr;
    done(true, std::move(back));
    FinalActions(true);
}

void BackPreviewController::Cancel(bool clearTexture) {
    ResultCallback done = std::move(resultCallback);
    resultCallback = nullptr;
    if (done) done(false, nullptr);
    FinalActions(clearTexture);
}

// Reports nothing itself, so the callback must have been dealt with before. Without clearTexture
// the preview's sprite stays as it was.
void BackPreviewController::FinalActions(bool clearTexture) {
    if (clearTexture && preview) preview->SourceImage().sprite = engine::Sprite{};
    StopAllTasks();
    if (screen) screen->SetActive(false);
    if (loading) loading->SetActive(false);
    Unsubscribe();
    if (allowRotation) allowRotation(true);
}

bool BackPreviewController::IsOpen() const { return screen && screen->ActiveSelf(); }

bool BackPreviewController::IsLoading() const { return loading && loading->ActiveSelf(); }

// A texture alone does not count as ready: while a new picture loads, the sprite may still hold
// the one before it.
bool BackPreviewController::HasPicture() const {
    return IsOpen() && preview && preview->SourceImage().sprite->texture != nullptr && !IsLoading();
}

// The picker's handlers hold a bare pointer to this component and must not outlive it.
void BackPreviewController::OnDestroy() { Unsubscribe(); }

void BackPreviewController::Unsubscribe() {
    if (!imagePicker) return;
    imagePicker->completed.UnsubscribeOwner(this);
    imagePicker->failed.UnsubscribeOwner(this);
}

}  // namespace klondike
