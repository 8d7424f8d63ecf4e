/*
 * Runs several particle systems as one effect: Play shows the object, restarts each system and
 * sets one timer for the end, while Stop halts them, cancels the timer and hides the object.
 */
#include "effects/SaluteEffect.h"

#include <algorithm>

#include "platform/scene/FrameTaskExtension.h"
#include "platform/scene/GameObject.h"

namespace klondike {

void SaluteEffect::Play(Callback callback) {
    Object().SetActive(true);
    float longest = 0;
    for (auto* p : particles) {
        longest = std::max(longest, p->duration + p->startDelay);
        p->Clear();
        p->Play();
    }
    _end.Stop();
    // Durations of 2 and 1.5 seconds with start delays of 0 and 1 give 2.5 seconds.
    if (callback) _end = engine::FrameTaskExtension::ExecuteAfterTime(*this, longest, [this, callback] { callback(this); });
}

void SaluteEffect::Stop(Callback callback) {
    for (auto* p : particles) p->Stop(true);
    _end.Stop();
    Object().SetActive(false);
    if (callback) callback(this);
}

}  // namespace klondike
