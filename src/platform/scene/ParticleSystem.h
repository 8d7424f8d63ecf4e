#pragma once
// A small particle system: particles born in bursts or at a steady rate around the object, each
// with a lifetime, a speed in a direction, gravity, and a colour and size that change over its
// life. Drawn by the world renderer among the sprites, in its sorting layer and order. Particles
// live in world space, so a moving emitter leaves them behind (the drag trail).
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Shown.h"
#include "platform/scene/Sprite.h"

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds after the start of the cycle
    int count = 0;
};

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;   // world units, at birth
        float rotation = 0;  // degrees
        float spin = 0;      // degrees a second
        Color color;
    };

    // The main settings.
    float duration = 1;  // one cycle, seconds
    bool looping = false;
    float startDelay = 0;
    Vec2 startLifetime{1, 1};  // random between x and y
    Vec2 startSpeed{1, 1};
    Vec2 startSize{0.1f, 0.1f};
    Vec2 startSpin{0, 0};
    // Each particle picks a colour of the palette at random (white without one). With
    // colourPerBurst, a whole burst shares one, as a firework's sparks do.
    std::vector<Color> palette;
    bool colorPerBurst = false;
    Vec2 gravity{0, 0};  // world units per second squared
    float drag = 0;      // share of the speed lost a second
    int maxParticles = 200;

    // Where particles are born: within `radius` of the object (on its rim when `onRim`), or on
    // the outline of a rectangle of `box` size when that is set; they fly away from the middle,
    // turned by up to `spread` degrees, or within `spread` of `direction` when that is set.
    float radius = 0;
    bool onRim = false;
    Vec2 box{0, 0};
    Vec2 direction{0, 0};
    float spread = 180;

    // Emission.
    float rateOverTime = 0;  // particles a second while playing
    std::vector<ParticleBurst> bursts;

    // Over a particle's life: the colour is multiplied from `colorStart` to `colorEnd`, the
    // size from `sizeStart` to `sizeEnd` times its birth size.
    Color colorStart{1, 1, 1, 1};
    Color colorEnd{1, 1, 1, 0};
    float sizeStart = 1;
    float sizeEnd = 1;

    // Drawing.
    Shown<Sprite> sprite;
    Shown<std::string> sortingLayerName{std::string("Default")};
    Shown<int> sortingOrder = 0;

    void Play();
    // Emission ends; the particles alive fade out by themselves. With clear they go at once.
    void Stop(bool clear = false);
    void Clear() {
        if (!_particles.empty()) ShownChanges::Mark();
        _particles.clear();
    }
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Colour and size of a particle now, for the renderer.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances by `seconds`; Update calls it with the frame's delta.
    void Simulate(float seconds);
    void Update() override;
    double NextStepIn() const override { return IsAlive() ? StepNow : NothingDue; }

private:
    void EmitOne(const Color& color);
    Color PickColor() const;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;       // since Play, delay included
    float _rateCarry = 0;  // fractional particles owed by the steady rate
    std::size_t _nextBurst = 0;
};

}  // namespace engine
