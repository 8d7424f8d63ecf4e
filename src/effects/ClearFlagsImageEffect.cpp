/*
 * Switches the trail camera on or off and draws its texture over the finished picture. Without a
 * trail camera or a usable texture, that picture is left alone.
 */
#include "effects/ClearFlagsImageEffect.h"

#include "effects/UnclearedCameraController.h"
#include "platform/render/DrawContext.h"

namespace klondike {

void ClearFlagsImageEffect::SetEnabled(bool value) {
    // Set before the early return, so Enabled() reports the request even without a trail camera.
    started = value;
    auto* trail = UnclearedCameraController::Instance();
    if (!trail || !trail->UnclearCamera()) return;
    trail->UnclearCamera()->SetEnabled(value);
    if (!value) trail->ClearRenderTexture();
}

void ClearFlagsImageEffect::OnRenderImage(engine::DrawContext& context, engine::Vec2 output) {
    if (!started) return;  // the table camera's picture stays as it is
    auto* trail = UnclearedCameraController::Instance();
    auto texture = trail ? trail->Texture() : nullptr;
    if (!texture || !context.RenderTarget(*texture)) return;
    context.Draw(*texture, nullptr, {output.x / 2, output.y / 2}, output, 0, {1, 1, 1, 1});
}

}  // namespace klondike
