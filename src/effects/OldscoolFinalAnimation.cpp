/*
 * Runs the card drop as a coroutine that waits between launches, while the table camera is limited
 * to the slots and the trail effect shows the cards. Cards stay in their slots' lists throughout,
 * so Play finds each by its place from the top instead of removing it. The table camera's mask is
 * put back by Stop, not by Play, from the value saved in the constructor.
 */
#include "effects/OldscoolFinalAnimation.h"

#include "effects/ClearFlagsImageEffect.h"
#include "effects/EffectsManager.h"
#include "effects/SoundManager.h"
#include "effects/UnclearedCameraController.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ObjectTweens.h"
#include "platform/system/Random.h"
#include "table/Card.h"
#include "table/Slot.h"

namespace klondike {

OldscoolFinalAnimation::OldscoolFinalAnimation(std::vector<Slot*> foundation)
    : FinalAnimation(std::move(foundation), FinalEffectStyle::OldSchool) {
    if (engine::Camera* camera = EffectsManager::Instance().tableCamera) {
        cfEffect = camera->Object().GetComponent<ClearFlagsImageEffect>();
        if (!cfEffect) cfEffect = &camera->Object().AddComponent<ClearFlagsImageEffect>();
        _tableMask = camera->cullingMask;
    }
}

void OldscoolFinalAnimation::StartBgSounds() {
    if (auto* sound = SoundManager::Instance()) sound->PlayBackgroundSound(2, 1, "applause");
}

void OldscoolFinalAnimation::StopBgSounds() {
    if (auto* sound = SoundManager::Instance()) sound->StopBackgroundSound("applause");
}

engine::Vec2 OldscoolFinalAnimation::CalculateMoveOffset(Card& card) const {
    auto& manager = EffectsManager::Instance();
    const bool landscape = manager.isLandscape && manager.isLandscape();
    // In landscape the slide goes only to the right, by 5 to 15; otherwise it is 5 to either side.
    const float dx = landscape ? engine::Random::Range(5.0f, 15.0f) : (engine::Random::Range(0, 2) == 0 ? -5.0f : 5.0f);
    const engine::Camera* camera = manager.tableCamera;
    const float size = camera ? camera->orthographicSize.Get() : 5;
    const float cameraY = camera ? camera->Object().Position().y : 0;
    // With size 5, the camera at y 0 and a card 2 high at y 2, this is -(5 + 2 - 1) = -6: the
    // centre ends at -4 and the lower edge at -5, the screen's.
    const float dy = -(size + (card.Object().Position().y - cameraY) - card.Size().y / 2);
    return {dx, dy};
}

engine::SequencePtr OldscoolFinalAnimation::CreateCardAnimation(Card& card) {
    auto& o = card.Object();
    const engine::Vec2 offset = CalculateMoveOffset(card);
    auto seq = o.GetScene().Tweens().CreateSequence();
    // Separate tweens over the same 4 seconds let the fall follow its curve while the slide stays
    // even.
    auto fall = engine::MoveBy(o, {0, offset.y, 0}, 4);
    const auto& curve = EffectsManager::Instance().fallCurve;
    if (!curve.Empty()) fall->SetEase(curve);
    auto slide = engine::MoveBy(o, {offset.x, 0, 0}, 4);
    slide->SetEase(engine::Ease::Linear);
    seq->Insert(0, fall).Insert(0, slide);
    seq->SetAutoKill(false).OnComplete([&o] { o.SetActive(false); });
    return seq;
}

engine::Task OldscoolFinalAnimation::Play(std::function<void()> callback) {
    IsPlaying = true;
    // The run is made once and played at every win; the window may have changed shape since the
    // last, so the trail takes the table camera's view and the screen's size anew each time.
    if (auto* trail = UnclearedCameraController::Instance()) trail->SyncWithOriginal();
    StartBgSounds();
    co_await engine::WaitSeconds{0.5f};
    engine::Camera* camera = EffectsManager::Instance().tableCamera;
    if (cfEffect) cfEffect->SetEnabled(true);
    // The effect has to be on by now, as the narrowed mask leaves the cards to the trail camera.
    if (camera) camera->cullingMask = SlotsOnlyMask;
    co_await engine::WaitSeconds{0.1f};
    for (Slot* slot : foundation)
        for (Card* card : slot->Cards()) card->Object().SetActive(false);

    float delay = maxDelay;
    // Four foundations give 13 passes, each taking one card per slot from the top down; foundation
    // must not be empty, being the divisor.
    const int passes = 52 / static_cast<int>(foundation.size());
    for (int i = 1; i <= passes; ++i) {
        for (Slot* slot : foundation) {
            if (slot->Size() == 0) continue;
            const int at = slot->Size() - i;
            if (at < 0) continue;
            Card* card = slot->Cards()[static_cast<std::size_t>(at)];
            auto seq = CreateCardAnimation(*card);
            card->SetShadowRendererEnabled(false);
            card->Object().SetActive(true);
            card->SetShadowRendererEnabled(true);
            seq->Play();
            PlaySound(SoundId::Drop, 0.4f, SoundManager::RandomPitch());
            tweens.push_back(seq);
            co_await engine::WaitSeconds{delay};
            // From 0.7 the delay shrinks by 0.015 a card and settles near 0.19 after 34 launches,
            // the last step going just under minDelay.
            if (delay > minDelay) delay -= step;
        }
    }
    // The last cards are still falling here: a flight takes 4 seconds, and only one short delay
    // has passed since the final launch.
    StopBgSounds();
    if (callback) {
        callback();
        if (cfEffect) cfEffect->SetEnabled(false);
    }
    IsPlaying = false;
}

void OldscoolFinalAnimation::Stop() {
    FinalAnimation::Stop();
    if (cfEffect) cfEffect->SetEnabled(false);
    if (engine::Camera* camera = EffectsManager::Instance().tableCamera) camera->cullingMask = _tableMask;
    IsPlaying = false;
}

}  // namespace klondike
