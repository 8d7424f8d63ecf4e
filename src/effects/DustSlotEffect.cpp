#include "effects/DustSlotEffect.h"

#include "platform/scene/FrameTaskExtension.h"
#include "platform/scene/GameObject.h"

namespace klondike {

void DustSlotEffect::Play(Callback callback) {
    if (!dustBurst) dustBurst = Object().GetComponent<engine::ParticleSystem>();
    if (!dustBurst) return;
    if (dustBurst->IsPlaying()) dustBurst->Stop(true);
    // A landing during the last puff starts a new one; the old puff's end must not cut it short.
    _end.Stop();
    Object().SetActive(true);
    dustBurst->Play();
    _end = engine::FrameTaskExtension::ExecuteAfterTime(*this, dustBurst->duration, [this, callback] {
        if (callback) callback(this);
        Object().SetActive(false);
    });
}

void DustSlotEffect::Stop(Callback callback) {
    if (!dustBurst) dustBurst = Object().GetComponent<engine::ParticleSystem>();
    if (dustBurst && dustBurst->IsPlaying()) dustBurst->Stop(true);
    _end.Stop();
    Object().SetActive(false);
    if (callback) callback(this);
}

}  // namespace klondike
