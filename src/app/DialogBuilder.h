#pragma once
// The windows of the table's canvas: the yes/no question, the titled question, the finish
// window, the extra panel and the hourglass. Each starts hidden.
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
class NavigationScope;
}

namespace klondike {

// A window's row with the deal's code: its caption at the left and the code at the right, `top`
// units below the window's top.
void DealCodeRow(engine::Scene& scene, engine::GameObject& box, float top, engine::Text*& value);

class UILayout;
class WindowAnimation;

// A full-screen shade that takes every press, and the box that grows in it, an opaque rounded
// panel (the picture `panel`) under whatever the box holds.
struct Window {
    engine::GameObject* shade;
    engine::GameObject* box;
    WindowAnimation* animation;
    engine::NavigationScope* scope;  // Escape does what its onCancel says
};
Window MakeWindow(engine::Scene& scene, engine::GameObject& root, const std::string& name, engine::Vec2 size,
                  const std::string& panel = "ui/panel");

// The answers of the windows, for the keys that stand for them.
struct WindowButtons {
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
    engine::Button* confirm = nullptr;
    engine::Button* cancel = nullptr;
    engine::Button* finishNewGame = nullptr;
    // The rate prompt's two windows: their yes and their no.
    std::vector<engine::Button*> rateAnswers;
    std::vector<engine::Button*> rateOtherAnswers;
};

// Builds them under the canvas root and hands them to the layout.
WindowButtons BuildDialogs(engine::Scene& scene, engine::GameObject& root, UILayout& layout);

}  // namespace klondike
