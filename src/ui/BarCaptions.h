#pragma once
// The captions of a bar's icon controls, shown while they fit at a readable size. When they
// would come out smaller than that, or spill even at their smallest (a narrow window, a
// language with long words), the bar shows its icons alone, larger, in the room the captions
// leave.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
struct TextSizeGroup;
}  // namespace engine

namespace klondike {

class BarCaptions : public engine::Component {
public:
    struct Control {
        engine::Text* caption;
        engine::RectTransform* icon;
    };
    // The captions' shared size, measured by the drawing code.
    std::shared_ptr<engine::TextSizeGroup> group;
    std::vector<Control> controls;
    // Where an icon's rectangle starts from the bottom of its control, with and without caption.
    float iconBottomWithCaption = 0.36f;
    float iconBottomAlone = 0.08f;
    // The smallest caption a player can read, in pixels at 96 dots per inch.
    float minimumPixels = 11;

    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return engine::NothingDue; }

private:
    bool _shown = true;
};

}  // namespace klondike
