/*
 * Draw turns a scene into draw calls: it lists the active cameras in order and, for each,
 * DrawCamera gathers the visible sprites and particle systems, sorts them and converts world units
 * into pixels. DrawCamera takes each camera's view from its aspect, so UpdateCameraAspects has to
 * run first whenever a target or the screen changed size. The member lists are scratch space,
 * refilled on every use, and hold nothing between frames that a caller may rely on. The two static
 * questions about cameras keep their last answer in function statics, shared by every caller.
 */
#include "platform/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/ImageEffect.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/render/DrawContext.h"

namespace engine {
namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;

// The index differs for every item of one collection, so no two items compare equal and the plain,
// unstable std::sort still gives the same order each frame.
bool DrawsBefore(const SpriteDrawItem& a, const SpriteDrawItem& b) {
    if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.index < b.index;
}
}  // namespace

void WorldRenderer::CollectCameras(const Scene& scene, std::vector<Camera*>& out) {
    out.clear();
    for (auto& o : scene.Objects()) {
        if (o->IsDestroyed()) continue;
        for (auto& c : o->Components())
            if (auto* cam = c->As<Camera>(); cam && cam->IsActiveAndEnabled()) out.push_back(cam);
    }
    // Targets go first so that a screen camera can show a picture made in the same frame: a target
    // camera of depth 5 still precedes a screen camera of depth -1. The stable sort leaves cameras
    // of equal depth in scene order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });
}

void WorldRenderer::CollectSprites(const Scene& scene, const Camera& camera, std::vector<SpriteDrawItem>& out) {
    out.clear();
    int index = 0;
    for (auto& o : scene.Objects()) {
        if (o->IsDestroyed() || !camera.Sees(o->Layer())) continue;
        bool checkedActive = false;
        for (auto& c : o->Components()) {
            auto* r = c->As<SpriteRenderer>();
            auto* ps = r ? nullptr : c->As<ParticleSystem>();
            // Past this test exactly one of r and ps is set, which the two push_back calls and
            // DrawCamera rely on.
            if (r ? (!r->Enabled() || r->sprite->IsEmpty())
                  : (!ps || !ps->Enabled() || ps->sprite->IsEmpty() || ps->ParticleCount() == 0))
                continue;
            // The hierarchy is asked only once an object has something to draw, and once per
            // object. An inactive one hides all its components, hence the break.
            if (!checkedActive) {
                if (!o->ActiveInHierarchy()) break;
                checkedActive = true;
            }
            if (r)
                out.push_back({r, nullptr, SortingLayerRank(r->sortingLayerName), r->sortingOrder, o->Position().z, index++});
            else
                out.push_back({nullptr, ps, SortingLayerRank(ps->sortingLayerName), ps->sortingOrder, o->Position().z, index++});
        }
    }
    std::sort(out.begin(), out.end(), DrawsBefore);
}

void WorldRenderer::UpdateCameraAspects(const Scene& scene, Vec2 screenSize) {
    // Every frame; the cameras, their pictures and the screen's size change only with what is
    // shown (a new size is counted by Screen::SetSize, and the window's by the caller's).
    static ShownAnswer answered;
    static Vec2 answeredFor;
    // The answer is noted per scene only, so the screen size has to be compared separately.
    if (answered.Still(&scene) && answeredFor == screenSize) return;
    for (auto& o : scene.Objects())
        for (auto& c : o->Components())
            if (auto* cam = c->As<Camera>()) {
                // Inactive cameras are updated too, so their aspect is right when they are
                // switched on. A 512 by 256 target gives 2; a target of height 0 takes the
                // screen's aspect instead of dividing by zero.
                if (cam->targetTexture && cam->targetTexture->height > 0)
                    cam->aspect = static_cast<float>(cam->targetTexture->width) / cam->targetTexture->height;
                else if (screenSize.y > 0)
                    cam->aspect = screenSize.x / screenSize.y;
            }
    answered.Noted(&scene);  // after the new aspects, which count as changes themselves
    answeredFor = screenSize;
}

bool WorldRenderer::KeepsEarlierFrames(const Scene& scene) {
    // Asked every frame of a headless run.
    static ShownAnswer answered;
    static bool keeps = false;
    if (answered.Still(&scene)) return keeps;
    std::vector<Camera*> cameras;
    CollectCameras(scene, cameras);
    keeps = std::any_of(cameras.begin(), cameras.end(),
                        [](const Camera* c) { return c->targetTexture && !c->clearEveryFrame; });
    answered.Noted(&scene);
    return keeps;
}

void WorldRenderer::Draw(const Scene& scene, DrawContext& context) {
    const Vec2 screen = context.OutputSize();
    CollectCameras(scene, _cameras);
    bool screenCleared = false;
    for (Camera* camera : _cameras) {
        if (camera->targetTexture) {
            SDL_Texture* target = context.RenderTarget(*camera->targetTexture);
            if (!target) continue;
            context.SetTarget(target);
            if (camera->clearEveryFrame || camera->clearRequested) context.Clear(camera->backgroundColor);
            // The pass that only takes the frame's fingerprint must leave the request for the drawing.
            if (!context.Fingerprinting()) camera->clearRequested = false;
            DrawCamera(scene, *camera, context,
                       {static_cast<float>(camera->targetTexture->width), static_cast<float>(camera->targetTexture->height)});
            context.SetTarget(nullptr);
            continue;
        }
        if (!screenCleared) {
            // The screen starts from black under the first camera whatever its background.
            context.Clear({0, 0, 0, 1});
            // Later screen cameras must not repeat the black clear, or they would wipe what the
            // cameras before them drew.
            screenCleared = true;
        }
        if (camera->backgroundColor->a > 0) context.Clear(camera->backgroundColor);
        DrawCamera(scene, *camera, context, screen);
        for (auto& c : camera->Object().Components())
            if (auto* effect = c->As<ImageEffect>(); effect && effect->Enabled())
                effect->OnRenderImage(context, screen);
    }
    // With no camera on the screen the frame still has to be cleared, or old contents would
    // remain.
    if (!screenCleared) context.Clear({0, 0, 0, 1});
}

void WorldRenderer::DrawCamera(const Scene& scene, Camera& camera, DrawContext& context, Vec2 output) {
    const Rect view = camera.ViewRect();
    if (view.width <= 0 || view.height <= 0) return;
    // Pixels per world unit: a 1080 by 1920 output with a view 5.625 wide and 10 high gives 192 on
    // both axes. The check above keeps an empty view from dividing by zero.
    const float ppuX = output.x / view.width, ppuY = output.y / view.height;
    CollectSprites(scene, camera, _items);
    for (const SpriteDrawItem& item : _items) {
        if (item.particles) {
            DrawParticles(*item.particles, context, view, {ppuX, ppuY}, output);
            continue;
        }
        const SpriteRenderer& r = *item.renderer;
        const GameObject& o = r.Object();
        const Sprite& sprite = r.sprite;
        // One positive axis is enough for drawSize to replace the sprite's own size on both axes.
        const Vec2 base = (r.drawSize->x > 0 || r.drawSize->y > 0) ? r.drawSize.Get() : sprite.Size();
        const Vec3 scale = o.LossyScale();
        const Vec2 size{base.x * scale.x, base.y * scale.y};  // signed: a negative scale mirrors
        if (std::abs(size.x * ppuX) < 0.01f || std::abs(size.y * ppuY) < 0.01f) continue;

        // The object sits at the sprite's pivot; the centre turns with the object around it.
        const float degrees = o.WorldRotationZ();
        // A pivot of (0.5, 0) on a 2 by 4 sprite gives (0, 2), a centre two units above the
        // object; turned by 90 degrees it becomes (-2, 0). Because size is signed, mirroring flips
        // the offset as well.
        Vec2 offset{(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
        if (degrees != 0) {
            const float rad = degrees * DegToRad, cs = std::cos(rad), sn = std::sin(rad);
            offset = {offset.x * cs - offset.y * sn, offset.x * sn + offset.y * cs};
        }
        const Vec3 p = o.Position();
        // World y grows upwards and pixel y downwards, so y is measured from the view's top edge:
        // with the top at 5 and 192 pixels per unit, y = 3 lands on 384. The same flip is why the
        // rotation is passed on negated.
        const Vec2 center{(p.x + offset.x - view.x) * ppuX, (view.YMax() - (p.y + offset.y)) * ppuY};
        const Vec2 pixels{size.x * ppuX, size.y * ppuY};
        // Half of width plus height is never less than half the diagonal: 30 by 40 pixels gives 35
        // against 25.
        const float reach = 0.5f * (std::abs(pixels.x) + std::abs(pixels.y));  // covers any rotation
        if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > output.x || center.y - reach > output.y)
            continue;

        if (r.material && r.material->Dissolves())
            context.DrawDissolved(sprite.texture, *r.material, &sprite.rect, center, pixels, -degrees, r.color);
        else
            context.Draw(*sprite.texture, &sprite.rect, center, pixels, -degrees, r.color);
    }
}

void WorldRenderer::DrawParticles(const ParticleSystem& system, DrawContext& context, const Rect& view, Vec2 ppu,
                                  Vec2 output) {
    const Sprite& sprite = system.sprite;
    // A particle's size is its height, and the width follows the sprite's shape: size 0.5 with a 2
    // by 1 sprite covers 1 by 0.5 units. A sprite without height counts as square.
    const Vec2 aspect = sprite.Size().y > 0 ? Vec2{sprite.Size().x / sprite.Size().y, 1} : Vec2{1, 1};
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const float size = system.SizeOf(p);
        const Vec2 pixels{size * aspect.x * ppu.x, size * aspect.y * ppu.y};
        if (pixels.x < 0.5f || pixels.y < 0.5f) continue;
        // Particle positions are taken as world coordinates; the transform of the system's object
        // is not applied here.
        const Vec2 center{(p.position.x - view.x) * ppu.x, (view.YMax() - p.position.y) * ppu.y};
        // Twice the bound DrawCamera uses for sprites, so it also covers any rotation.
        const float reach = pixels.x + pixels.y;
        if (center.x + reach < 0 || center.y + reach < 0 || center.x - reach > output.x || center.y - reach > output.y)
            continue;
        context.DrawStretched(*sprite.texture, &sprite.rect, center, pixels, -p.rotation, system.ColorOf(p));
    }
}

}  // namespace engine
