#pragma once
// A curve through keys with tangents, evaluated by cubic Hermite pieces. The card shake, the
// window show animation and the celebrations' fall are drawn by such curves.
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // Keys from (time, value) pairs with flat tangents: the built-in fallback curves.
    AnimationCurve(std::initializer_list<std::pair<float, float>> points);

    // Value at time t. Between two keys the left key's outTangent and the right key's inTangent
    // shape the piece (slopes in value per unit of time); before the first key and after the last
    // the curve holds that key's value. An empty curve is 0 everywhere. An infinite tangent holds
    // the left key's value up to the next key (a stepped curve).
    float Evaluate(float t) const;

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    void SortKeys();

    std::vector<Keyframe> _keys;  // ascending time
};

}  // namespace engine
