#include "platform/scene/SpriteRenderer.h"

namespace engine {

int SortingLayerRank(const std::string& name) {
    if (name == "Layer1") return 1;
    return 0;  // "Default", and anything unknown draws with it
}

}  // namespace engine
