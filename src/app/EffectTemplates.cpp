/*
 * Makes the effect objects in code: each template function creates an object, sets it up and
 * leaves it inactive. BuildEffectsManager does not call these functions but stores them in the
 * manager's lists, to be run when a template is wanted. The explosion and the bubble are parents
 * with child parts, which their controllers reach through pointers set here. AttachEffectsToCamera
 * comes after, as it needs both the manager and the table camera.
 */
#include "app/EffectTemplates.h"

#include "effects/BubbleBleakController.h"
#include "effects/DustSlotEffect.h"
#include "effects/EffectsManager.h"
#include "effects/GlowSlotEffect.h"
#include "effects/SaluteEffect.h"
#include "effects/UnclearedCameraController.h"
#include "platform/files/ResourceStore.h"
#include "theme/ThemeManager.h"

namespace klondike {

namespace {
using engine::Color;
using engine::ParticleSystem;
using engine::Vec2;

engine::Sprite Picture(const char* path) { return engine::ResourceStore::Instance().LoadSprite(path, 100); }

// Above the cards resting on a foundation (their faces sit at 100 and a little over).
constexpr int SlotEffectOrder = 200;
// Flying cards sort by their place in the pile, up to 3 x 13; explosions go over all of them.
constexpr int ExplosionOrder = 300;

// The renderer gets its sorting order here but no sprite; the picture is left to GlowSlotEffect.
GameEffect* GlowEffect(engine::Scene& scene) {
    auto& o = scene.CreateObject("GlowSlotEffect");
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sortingOrder = SlotEffectOrder;
    auto& effect = o.AddComponent<GlowSlotEffect>();
    o.SetActive(false);
    return &effect;
}

GameEffect* DustEffect(engine::Scene& scene) {
    auto& o = scene.CreateObject("DustSlotEffect");
    auto& p = o.AddComponent<ParticleSystem>();
    p.sprite = Picture("effects/dust");
    p.duration = 0.8f;
    // All 26 specks start at once, spread over a card's area. The longest lives 0.75, so the burst
    // has ended within the duration of 0.8.
    p.bursts = {{0, 26}};
    p.box = ThemeManager::CardSize();
    p.spread = 40;
    p.startSpeed = {0.25f, 0.7f};
    p.startLifetime = {0.45f, 0.75f};
    p.startSize = {0.14f, 0.28f};
    p.startSpin = {-90, 90};
    p.drag = 2.5f;
    p.palette = {{0.95f, 0.93f, 0.88f, 0.75f}, {0.85f, 0.82f, 0.76f, 0.6f}};
    // These scale the size picked from startSize: the largest speck, 0.28, grows from 0.224 to
    // 0.616 while the drag slows it.
    p.sizeStart = 0.8f;
    p.sizeEnd = 2.2f;
    p.sortingOrder = SlotEffectOrder;
    auto& effect = o.AddComponent<DustSlotEffect>();
    effect.dustBurst = &p;
    o.SetActive(false);
    return &effect;
}

// The part common to both trails. The caller still has to set the rate, lifetime, speed, size and
// colours on the system returned.
ParticleSystem& Trail(engine::Scene& scene, const char* name, const char* picture) {
    auto& o = scene.CreateObject(name);
    auto& p = o.AddComponent<ParticleSystem>();
    p.sprite = Picture(picture);
    p.looping = true;
    p.radius = 0.3f;
    // Room to spare: the glow trail, the denser one, emits 50 a second that live 0.6 at most,
    // about 30 at a time.
    p.maxParticles = 80;
    // In the dragged cards' layer, under the cards themselves.
    p.sortingLayerName = "Layer1";
    p.sortingOrder = -10;
    o.SetActive(false);
    return p;
}

ParticleSystem* DustTrail(engine::Scene& scene) {
    auto& p = Trail(scene, "DustTrail", "effects/dust");
    p.rateOverTime = 30;
    p.startLifetime = {0.3f, 0.5f};
    p.startSpeed = {0.05f, 0.2f};
    p.startSize = {0.15f, 0.3f};
    p.palette = {{1, 1, 1, 0.35f}};
    p.sizeEnd = 0.4f;
    return &p;
}

ParticleSystem* GlowTrail(engine::Scene& scene) {
    auto& p = Trail(scene, "GlowTrail", "effects/spark");
    p.rateOverTime = 50;
    p.startLifetime = {0.35f, 0.6f};
    p.startSpeed = {0.05f, 0.25f};
    p.startSize = {0.1f, 0.22f};
    p.palette = {{0.6f, 0.85f, 1, 0.9f}, {0.85f, 0.95f, 1, 0.9f}};
    // The alpha of 0 makes the sparks fade out as they turn blue.
    p.colorEnd = {0.4f, 0.6f, 1, 0};
    p.sizeEnd = 0.2f;
    return &p;
}

// Parts are children of the effect's object and stay active themselves; hiding or showing the
// parent does it for all of them.
ParticleSystem& ExplosionPart(engine::GameObject& parent, const char* name) {
    auto& o = parent.GetScene().CreateObject(name, &parent);
    auto& p = o.AddComponent<ParticleSystem>();
    p.sortingLayerName = "Layer1";
    p.sortingOrder = ExplosionOrder;
    return p;
}

// Three systems make one explosion: a still flash, the flying sparks, and a glitter that starts
// 0.35 later, while the sparks are still falling.
GameEffect* Explosion(engine::Scene& scene) {
    auto& o = scene.CreateObject("SaluteEffect");
    auto& effect = o.AddComponent<SaluteEffect>();

    // A single particle without speed, so it swells in place, from 1.6 to 1.6 x 2.4 = 3.84 across.
    auto& flash = ExplosionPart(o, "Flash");
    flash.sprite = Picture("effects/spark");
    flash.duration = 0.3f;
    flash.bursts = {{0, 1}};
    flash.startSpeed = {0, 0};
    flash.startLifetime = {0.25f, 0.25f};
    flash.startSize = {1.6f, 1.6f};
    flash.sizeEnd = 2.4f;
    flash.palette = {{1, 0.97f, 0.9f, 0.9f}};

    auto& sparks = ExplosionPart(o, "Sparks");
    sparks.sprite = Picture("effects/spark");
    sparks.duration = 1.5f;
    sparks.bursts = {{0, 80}};
    // Must be no less than the burst's 80, or part of the burst would be lost.
    sparks.maxParticles = 80;
    sparks.startSpeed = {1.8f, 3.6f};
    sparks.startLifetime = {0.9f, 1.4f};
    sparks.startSize = {0.24f, 0.36f};
    sparks.gravity = {0, -2.2f};
    sparks.drag = 0.9f;
    sparks.sizeEnd = 0.45f;
    sparks.palette = {{1, 0.35f, 0.3f}, {1, 0.8f, 0.25f}, {0.4f, 1, 0.45f}, {0.35f, 0.7f, 1}, {0.9f, 0.45f, 1}, {1, 1, 1}};
    sparks.colorPerBurst = true;

    auto& glitter = ExplosionPart(o, "Glitter");
    glitter.sprite = Picture("effects/spark");
    glitter.startDelay = 0.35f;
    glitter.duration = 1;
    glitter.bursts = {{0, 36}};
    glitter.radius = 0.9f;
    glitter.startSpeed = {0.1f, 0.5f};
    glitter.startLifetime = {0.4f, 0.9f};
    glitter.startSize = {0.12f, 0.2f};
    glitter.gravity = {0, -1};
    glitter.palette = {{1, 0.95f, 0.7f}, {1, 1, 1}};

    // The only link made here between the effect and its systems, so a new part has to be added to
    // this list as well.
    effect.particles = {&flash, &sparks, &glitter};
    o.SetActive(false);
    return &effect;
}

engine::SpriteRenderer& Part(engine::GameObject& parent, const char* name, engine::Sprite sprite) {
    auto& o = parent.GetScene().CreateObject(name, &parent);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = std::move(sprite);
    return r;
}

// The root object carries the film; the symbol, the highlight and the drops are its children, so
// they move and scale with it.
GameEffect* Bubble(engine::Scene& scene) {
    auto& o = scene.CreateObject("Bubble");
    auto& film = o.AddComponent<engine::SpriteRenderer>();
    // 1.6 units across: a card fits inside with room round its corners.
    film.sprite = engine::ResourceStore::Instance().LoadSprite("effects/bubble", 160);
    // A material made for this renderer, so that setting the noise does not touch one used
    // elsewhere.
    film.material = std::make_shared<engine::Material>();
    film.material->noise = engine::ResourceStore::Instance().LoadTexture("effects/noise");

    // Starts without a sprite; the controller gets the renderer below and can put the picture in.
    auto& symbol = Part(o, "Symbol", {});
    symbol.Object().SetLocalScale({2, 2, 1});
    auto& highlight = Part(o, "Bleak", engine::ResourceStore::Instance().LoadSprite("effects/bubbleHighlight", 160));

    auto& dropsObject = scene.CreateObject("Drops", &o);
    auto& drops = dropsObject.AddComponent<ParticleSystem>();
    drops.sprite = Picture("effects/drop");
    drops.duration = 0.9f;
    drops.bursts = {{0, 24}};
    // The bubble is 1.6 across, so its edge is at 0.8 and the drops start just inside it, along
    // the rim.
    drops.radius = 0.75f;
    drops.onRim = true;
    drops.spread = 25;
    drops.startSpeed = {0.8f, 2};
    drops.startLifetime = {0.5f, 0.9f};
    drops.startSize = {0.07f, 0.13f};
    drops.gravity = {0, -6};
    drops.colorStart = {1, 1, 1, 0.9f};

    auto& bubble = o.AddComponent<BubbleBleakController>();
    bubble.bleak = &highlight.Object();
    bubble.symbol = &symbol;
    bubble.drops = &drops;
    // Swells a little past its size and settles.
    bubble.inflateCurve = engine::AnimationCurve({{0, 0, 0, 2.5f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
    o.SetActive(false);
    return &bubble;
}

// Fast at first, then a few shrinking bounces on the bottom edge.
engine::AnimationCurve FallCurve() {
    // Each key is time, value, slope in and slope out, and 1 is the bottom edge. At 0.35 the card
    // arrives with slope 5.7 and leaves with -3.4, which makes the sharp turn of a bounce. It
    // rises back by 0.22, 0.1 and 0.04 of the fall, and from 0.91 on it lies still.
    return engine::AnimationCurve({{0, 0, 0, 0},
                                   {0.35f, 1, 5.7f, -3.4f},
                                   {0.5f, 0.78f, 0, 0},
                                   {0.63f, 1, 3.4f, -2.3f},
                                   {0.72f, 0.9f, 0, 0},
                                   {0.8f, 1, 2.4f, -1.4f},
                                   {0.86f, 0.96f, 0, 0},
                                   {0.91f, 1, 1, 0},
                                   {1, 1, 0, 0}});
}
}  // namespace

EffectsManager& BuildEffectsManager(engine::Scene& scene, const SceneConfig& config) {
    auto& fx = scene.CreateObject("effects").AddComponent<EffectsManager>();
    fx.Style = config.slotEffectStyle;
    // Dust comes first and glow second both here and in the trails, so one position means one look
    // in both lists; keep them in step.
    fx.SlotEffects = {DustEffect, GlowEffect};
    fx.TraceParticles = {DustTrail, GlowTrail};
    fx.Effects = {Explosion, Bubble};
    fx.fallCurve = FallCurve();
    // Without a configured celebration the choice is left random and FinalStyle keeps its default.
    fx.isRandomFinal = !config.celebration.has_value();
    if (config.celebration) fx.FinalStyle = *config.celebration;
    return fx;
}

// The manager keeps a pointer to the table camera, so that camera has to outlive its use there.
void AttachEffectsToCamera(engine::Scene& scene, EffectsManager& effects, engine::Camera& tableCamera) {
    effects.tableCamera = &tableCamera;
    auto& o = scene.CreateObject("TrailCamera");
    auto& camera = o.AddComponent<engine::Camera>();
    camera.backgroundColor = {0, 0, 0, 0};
    camera.cullingMask = 1u << 0;  // the cards
    // Earlier frames stay in the picture, so a moving card leaves its copies behind. The
    // transparent background lets the table show through wherever no card has been drawn.
    camera.clearEveryFrame = false;
    o.AddComponent<UnclearedCameraController>().original = &tableCamera;
}

}  // namespace klondike
