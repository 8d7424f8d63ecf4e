#pragma once
// Draws the world through the cameras: cameras with a target texture first, then the screen's
// cameras by increasing depth. Each camera clears with its background colour (a fully
// transparent background leaves the picture below it, for an overlay camera) and draws the
// sprites on the engine layers it sees, ordered by sorting layer, sorting order, then depth
// (larger z is farther and drawn first), otherwise in scene order. Particle systems sort among
// the sprites by their own sorting layer and order. A camera's image effects draw after it.
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

class Camera;
class DrawContext;
class ParticleSystem;
class Scene;
class SpriteRenderer;

// A sprite, or (renderer null) the particles of a particle system.
struct SpriteDrawItem {
    SpriteRenderer* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    int layerRank = 0;
    int order = 0;
    float z = 0;
    int index = 0;  // scene order, for a stable result
};

class WorldRenderer {
public:
    void Draw(const Scene& scene, DrawContext& context);

    // Cameras in the order they draw.
    static void CollectCameras(const Scene& scene, std::vector<Camera*>& out);
    // The sprites `camera` shows, in drawing order.
    static void CollectSprites(const Scene& scene, const Camera& camera, std::vector<SpriteDrawItem>& out);
    // Every camera's aspect follows what it draws into: its target texture, else the screen.
    static void UpdateCameraAspects(const Scene& scene, Vec2 screenSize);
    // Whether an active camera draws into a picture it does not clear, which then holds what
    // every earlier frame drew: such a picture is only right when no frame is left undrawn.
    static bool KeepsEarlierFrames(const Scene& scene);

private:
    void DrawCamera(const Scene& scene, Camera& camera, DrawContext& context, Vec2 outputSize);
    static void DrawParticles(const ParticleSystem& system, DrawContext& context, const Rect& view, Vec2 ppu, Vec2 output);

    std::vector<Camera*> _cameras;
    std::vector<SpriteDrawItem> _items;
};

}  // namespace engine
