/*
 * Runs a window's scale-in and scale-out on two kept tweens. Show and Hide each bring the other's
 * tween to its end before starting their own, so the two never pull on the scale together. A
 * window reopened in mid-shrink therefore gets its hide callback from inside Show.
 */
#include "ui/WindowAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TweenRunner.h"
#include "platform/ui/RectTransform.h"
#include "table/CardAnimationSettings.h"

namespace klondike {

engine::RectTransform* WindowAnimation::RT() {
    if (!rt) rt = Object().GetComponent<engine::RectTransform>();
    return rt;
}

void WindowAnimation::SetScale(float scale) { Object().SetLocalScale({scale, scale, scale}); }

void WindowAnimation::Show() {
    if (!RT()) return;
    // A hide still shrinking finishes first, so its caller sees it end before the window grows.
    if (t_hide) t_hide->Complete();
    if (t_show) {
        t_show->Restart();
        return;
    }
    // The tween reads its start through the getter, so the small scale has to be in place first:
    // with the defaults it runs from 0.1 to 1 in one second.
    SetScale(initialScale);
    engine::GameObject* window = &Object();
    t_show = GetScene().Tweens().To<engine::Vec3>([window] { return window->LocalScale(); },
                                                   [window](engine::Vec3 s) { window->SetLocalScale(s); },
                                                   engine::Vec3{1, 1, 1}, showDuration);
    // A tween that killed itself at the end could not be restarted by the next Show.
    t_show->SetEase(CardAnimationSettings::WindowCurve()).SetAutoKill(false);
}

void WindowAnimation::Hide(std::function<void()> callback) {
    if (!RT()) return;
    // A window still growing jumps to full size, so that the shrink always starts from there.
    if (t_show) t_show->Complete();
    // hideDuration and initialScale are read only here, so changing them after the first hide does
    // not alter later ones.
    if (!t_hide) {
        SetScale(1);
        engine::GameObject* window = &Object();
        t_hide = GetScene().Tweens().To<engine::Vec3>([window] { return window->LocalScale(); },
                                                       [window](engine::Vec3 s) { window->SetLocalScale(s); },
                                                       engine::Vec3{initialScale, initialScale, initialScale},
                                                       hideDuration);
        t_hide->SetAutoKill(false);
    }
    t_hide->OnComplete(std::move(callback));
    t_hide->Restart();
}

void WindowAnimation::OnDestroy() {
    // The tweens write to this object; they must not outlive it.
    if (t_show) t_show->Kill();
    if (t_hide) t_hide->Kill();
}

void WindowAnimation::HideThenDeactivate(WindowAnimation* animation, engine::GameObject& target,
                                         std::function<bool()> stillHidden) {
    // target is held by reference and must live until the shrink ends. stillHidden is asked at
    // that moment, not now: a dialog that sets its open flag and then calls Show ends the shrink
    // there, gets false and stays active.
    auto deactivate = [&target, stillHidden = std::move(stillHidden)] {
        if (stillHidden()) target.SetActive(false);
    };
    if (animation)
        animation->Hide(deactivate);
    else
        deactivate();
}

}  // namespace klondike
