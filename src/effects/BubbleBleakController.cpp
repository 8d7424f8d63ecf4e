/*
 * Inflates a bubble around a card symbol and later bursts it: the bubble dissolves, its highlight
 * fades, drops spray and the symbol falls out of view. Play and Stop start the two halves, and
 * each first completes the other if it is still running. The inflation and the burst are built
 * once and restarted, while the fall is built anew for each burst. Awake must run first for the
 * dissolve to have a material.
 */
#include "effects/BubbleBleakController.h"

#include <cmath>

#include "effects/EffectsManager.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FrameTaskExtension.h"
#include "platform/scene/ObjectTweens.h"
#include "platform/system/Random.h"
#include "theme/ThemeManager.h"

namespace klondike {

namespace {
// False for a missing, finished or paused tween, so callers need no null check.
bool Running(const engine::TweenBase* t) { return t && t->IsActive() && t->IsPlaying(); }
}  // namespace

engine::SpriteRenderer* BubbleBleakController::Bubble() const { return Object().GetComponent<engine::SpriteRenderer>(); }

engine::SpriteRenderer* BubbleBleakController::Highlight() const {
    return bleak ? bleak->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void BubbleBleakController::Awake() {
    if (auto* r = Bubble()) {
        // Without a material of its own the bubble gets a new one. bubbleMaterial shares that
        // object, so a threshold set through it shows on the renderer.
        if (!r->material) r->material = std::make_shared<engine::Material>();
        bubbleMaterial = r->material;
    }
}

void BubbleBleakController::OnDestroy() {
    // The tweens' callbacks hold this object, so none may run on after it.
    for (engine::TweenBase* t : {static_cast<engine::TweenBase*>(t_inflation.get()),
                                 static_cast<engine::TweenBase*>(s_symbolFall.get()),
                                 static_cast<engine::TweenBase*>(s_blowUp.get())})
        if (t) t->Kill();
}

void BubbleBleakController::Play(Callback) { PlayInflateAnimation(); }

void BubbleBleakController::Stop(Callback callback) {
    // Kept until the burst has completed; a later Stop replaces it.
    stopCallback = std::move(callback);
    PlayBlowAnimation();
}

void BubbleBleakController::SetSymbol(int index) {
    if (symbol) symbol->sprite = ThemeManager::SymbolSprite(index);
}

void BubbleBleakController::SetSorting(const std::string& layer, int order) {
    // Numbers only the parts that exist, from back to front: order 10 gives symbol 11, bubble 12,
    // highlight 13 and drops 14.
    int next = order;
    for (engine::SpriteRenderer* r : {symbol, Bubble(), Highlight()}) {
        if (!r) continue;
        r->sortingLayerName = layer;
        r->sortingOrder = ++next;
    }
    if (drops) {
        drops->sortingLayerName = layer;
        drops->sortingOrder = ++next;
    }
}

void BubbleBleakController::PrepareCardSymbol() {
    // A fall still running would keep moving the symbol after the reset below.
    if (Running(s_symbolFall.get())) s_symbolFall->Kill();
    if (!symbol) return;
    symbol->Object().SetLocalEulerAngles({0, 0, 0});
    symbol->Object().SetLocalPosition({0, 0, 0});
}

void BubbleBleakController::PlayInflateAnimation() {
    // Has to come first: the burst's ending switches the bubble and highlight off, and the lines
    // below switch them on again.
    if (Running(s_blowUp.get())) s_blowUp->Complete();
    PrepareCardSymbol();
    if (drops) drops->Clear();
    Object().SetLocalScale({0.1f, 0.1f, 0});
    if (auto* h = Highlight()) h->SetEnabled(true);
    if (auto* b = Bubble()) b->SetEnabled(true);
    if (t_inflation) {
        t_inflation->Restart();
        return;
    }
    t_inflation = engine::ScaleTo(Object(), {1, 1, 0}, inflateDuration);
    if (!inflateCurve.Empty()) t_inflation->SetEase(inflateCurve);
    // Keeps the finished tween alive so that the next Play can restart it.
    t_inflation->SetAutoKill(false);
}

void BubbleBleakController::PlayBlowAnimation() {
    if (Running(t_inflation.get())) t_inflation->Complete();
    if (bubbleMaterial) bubbleMaterial->SetFloat("_Threshold", 0);
    if (auto* b = Bubble()) b->SetEnabled(true);
    PrepareCardSymbol();

    if (symbol) {
        const auto* camera = EffectsManager::HasInstance() ? EffectsManager::Instance().tableCamera : nullptr;
        const float cameraY = camera ? camera->Object().Position().y : 0;
        const float size = camera ? camera->orthographicSize.Get() : 5;
        // One symbol height below the camera's lower edge: with the camera at 0, size 5 and height
        // 1 this is -6. A bubble at 3 then falls 9 units in 1.5 seconds, an average of 6 a second.
        const float endY = cameraY - size - symbol->WorldSize().y;
        const float fall = std::abs(Object().Position().y - endY) / 6;
        auto& symbolObject = symbol->Object();
        // Made afresh each time, since the distance depends on where the bubble is now and the
        // turn is random.
        s_symbolFall = GetScene().Tweens().CreateSequence();
        auto drop = engine::MoveYTo(symbolObject, endY, fall);
        drop->SetEase(engine::Ease::InQuad);
        auto turn = engine::RotateBy(symbolObject, static_cast<float>(engine::Random::Range(-180, 180)), fall);
        turn->SetEase(engine::Ease::Linear);
        // Both start when the dissolve ends, together with the drops.
        s_symbolFall->Insert(blowDuration, drop).Insert(blowDuration, turn);
    }

    if (s_blowUp) {
        s_blowUp->Restart();
        return;
    }
    s_blowUp = GetScene().Tweens().CreateSequence();
    if (bubbleMaterial) {
        auto material = bubbleMaterial;
        auto dissolve = GetScene().Tweens().To<float>([material] { return material->Threshold(); },
                                                      [material](float v) { material->SetFloat("_Threshold", v); },
                                                      1.1f, blowDuration);
        dissolve->SetEase(engine::Ease::Linear);
        s_blowUp->Insert(0, dissolve);
    }
    if (auto* h = Highlight()) {
        auto fade = engine::FadeTo(*h, 0, blowDuration * 0.5f);
        fade->SetEase(engine::Ease::Linear);
        s_blowUp->Insert(0, fade);
    }
    s_blowUp->InsertCallback(blowDuration, [this] {
        if (!drops) return;
        drops->Clear();
        drops->Play();
    });
    s_blowUp->SetAutoKill(false).OnComplete([this] {
        if (auto* h = Highlight()) {
            // The fade left the highlight transparent; full colour is restored for the next
            // inflation, hidden until then.
            h->color = {1, 1, 1, 1};
            h->SetEnabled(false);
        }
        if (bubbleMaterial) bubbleMaterial->SetFloat("_Threshold", 0);
        if (auto* b = Bubble()) b->SetEnabled(false);
        // The callback is copied into the delayed call, so a new Stop during the wait does not
        // change whom it reaches.
        if (stopCallback)
            engine::FrameTaskExtension::ExecuteAfterTime(*this, 1, [this, callback = stopCallback] { callback(this); });
    });
}

}  // namespace klondike
