/*
 * Simulates particles in world space, from birth to removal. Each step first ages and moves the
 * living ones and drops the expired, then, while playing, emits what bursts and the steady rate
 * owe, so newborns begin at age 0. Stopping ends only the emission; the step keeps moving what is
 * left. Colour and size are not stored per step but derived from a particle's age when asked for.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FrameTime.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Random.h"

namespace engine {
namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;

// Equal ends give that value without drawing a random number.
float Between(Vec2 range) { return range.x == range.y ? range.x : Random::Range(range.x, range.y); }

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vec2 Turned(Vec2 v, float degrees) {
    const float r = degrees * DegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Restarts the emission from the beginning of the delay; particles still alive from an earlier run
// stay.
void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _rateCarry = 0;
    _nextBurst = 0;
    // A burst at the very start goes off with the call, so a burst played and drawn in the same
    // frame already shows.
    Simulate(0);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

Color ParticleSystem::PickColor() const {
    if (palette.empty()) return {1, 1, 1, 1};
    return palette[static_cast<std::size_t>(Random::Range(0, static_cast<int>(palette.size())))];
}

void ParticleSystem::Emit(int count) {
    // Picked once before the loop, so that a whole burst can share it.
    const Color shared = PickColor();
    for (int i = 0; i < count; ++i) EmitOne(colorPerBurst ? shared : PickColor());
}

void ParticleSystem::EmitOne(const Color& color) {
    // At the limit new particles are dropped rather than old ones replaced, so a burst can come
    // out smaller than its count.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    const Vec3 origin = Object().Position();
    Particle p;
    Vec2 out;
    Vec2 offset;
    if (box.x > 0 || box.y > 0) {
        // A point on the rectangle's outline, walked round by its perimeter.
        const float w = box.x, h = box.y, along = Random::Range(0.0f, 2 * (w + h));
        if (along < w)
            offset = {along - w / 2, h / 2}, out = {0, 1};
        else if (along < w + h)
            offset = {w / 2, h / 2 - (along - w)}, out = {1, 0};
        else if (along < 2 * w + h)
            offset = {w / 2 - (along - w - h), -h / 2}, out = {0, -1};
        else
            offset = {-w / 2, -h / 2 + (along - 2 * w - h)}, out = {-1, 0};
    } else {
        const float angle = Random::Range(0.0f, 360.0f);
        out = Turned({1, 0}, angle);
        // The square root spreads births evenly over the area: half the radius holds a quarter of
        // the disc, and a random 0.25 gives just that half.
        const float r = onRim ? radius : radius * std::sqrt(Random::Value());
        offset = out * r;
    }
    if (direction.x != 0 || direction.y != 0) {
        const float length = direction.Length();
        out = Turned(direction / length, Random::Range(-spread, spread));
    } else if (spread < 180) {
        out = Turned(out, Random::Range(-spread, spread));
    }
    p.position = origin.XY() + offset;
    p.velocity = out * Between(startSpeed);
    // The lower bound keeps the divisions by lifetime in ColorOf and SizeOf away from 0.
    p.lifetime = std::max(0.01f, Between(startLifetime));
    p.size = Between(startSize);
    p.rotation = Random::Range(0.0f, 360.0f);
    p.spin = Between(startSpin);
    p.color = color;
    _particles.push_back(p);
    ShownChanges::Mark();
}

void ParticleSystem::Simulate(float seconds) {
    // Age and move what is alive: every particle alive is a change to the frame.
    if (!_particles.empty()) ShownChanges::Mark();
    // Held at 0 so that a long step stops a particle instead of reversing it: drag 5 over 0.3 s
    // would give -0.5.
    const float keep = drag > 0 ? std::max(0.0f, 1 - drag * seconds) : 1;
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;

    _time += seconds;
    const float local = _time - startDelay;
    if (local < 0) return;
    // Only the duration is taken off, so the start delay is not repeated: with delay 1 and
    // duration 2, a time of 3.1 becomes 1.1, which is 0.1 into the new cycle.
    if (looping && local >= duration && duration > 0) {
        // A new cycle: its bursts go off again.
        _time -= duration;
        _nextBurst = 0;
    }
    // Bursts have to be listed in ascending time, since the loop stops at the first one not yet
    // due.
    const float cycle = _time - startDelay;
    while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= cycle) Emit(bursts[_nextBurst++].count);
    if (rateOverTime > 0) {
        // The fraction is carried over so that slow rates still emit. At 10 a second and steps of
        // 0.125 s, 1.25 gives one particle and leaves 0.25 for the next step.
        _rateCarry += rateOverTime * seconds;
        const int whole = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(whole);
        for (int i = 0; i < whole; ++i) EmitOne(PickColor());
    }
    // Tested after the emission, so bursts due in the last step still go off.
    if (!looping && cycle >= duration) _playing = false;
}

void ParticleSystem::Update() { Simulate(Time().deltaTime); }

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return Times(p.color, Lerp(colorStart, colorEnd, t));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return p.size * Lerp(sizeStart, sizeEnd, t);
}

}  // namespace engine
