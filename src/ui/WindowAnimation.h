#pragma once
// The scale-in and scale-out of a window. Showing grows the window from a small scale to full
// size along the window curve; hiding shrinks it back quickly and then calls whoever asked, who
// usually deactivates the window. Both tweens are made on first use and replayed afterwards, so
// opening a window a hundred times costs no new animations.
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace engine {
class RectTransform;
}

namespace klondike {

class WindowAnimation : public engine::Component {
public:
    float showDuration = 1.0f;
    float hideDuration = 0.1f;
    float initialScale = 0.1f;

    // Without a rectangle on the window nothing happens.
    void Show();
    // callback runs when the window has shrunk; it replaces the callback of any earlier hide.
    void Hide(std::function<void()> callback);
    // Shrinks the window (at once without an animation), then switches `target` off unless
    // `stillHidden` says it was shown again while it shrank.
    static void HideThenDeactivate(WindowAnimation* animation, engine::GameObject& target,
                                   std::function<bool()> stillHidden);

    // The window's rectangle, looked up on first use.
    engine::RectTransform* RT();

    const engine::TweenPtr& ShowTween() const { return t_show; }
    const engine::TweenPtr& HideTween() const { return t_hide; }

    void OnDestroy() override;

private:
    void SetScale(float scale);

    engine::TweenPtr t_show;
    engine::TweenPtr t_hide;
    engine::RectTransform* rt = nullptr;
};

}  // namespace klondike
