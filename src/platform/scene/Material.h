#pragma once
// What a sprite is drawn through besides its colour. The engine has no shader language, so the
// one effect a material gives is a dissolve: with a noise picture set, the pixels whose noise
// lies below the float "_Threshold" are left out (0 draws the whole sprite, 1 or more nothing),
// and a thin band above the threshold fades, so the picture frays away rather than blinking.
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Shown.h"
#include "platform/scene/Sprite.h"

namespace engine {

class Material {
public:
    TexturePtr noise;

    void SetFloat(const std::string& name, float value) {
        auto [it, added] = _floats.emplace(name, value);
        if (!added && it->second == value) return;
        it->second = value;
        ShownChanges::Mark();
    }
    float GetFloat(const std::string& name) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? 0.0f : it->second;
    }
    float Threshold() const { return GetFloat("_Threshold"); }
    bool Dissolves() const { return noise && Threshold() > 0; }

private:
    std::map<std::string, float> _floats;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
